#include "answers.hpp"

namespace bench {
namespace {

// About 40 characters, as a true/false statement on a real test might be.
std::string statement(int number) { return "Statement " + std::to_string(number) + ": the sun rises in the east."; }

}  // namespace

std::string answers(int statements, int additions) {
    std::string a = std::string(kTestFileName) + "\n";
    a += "n\nn\n";  // no header, no test directions
    a += statements > 0 ? "y\n" : "n\n";
    for (int i = 1; i <= statements; ++i) {
        a += statement(i) + "\n";
        a += i < statements ? "y\n" : "n\n";  // another statement?
    }
    a += "n\nn\nn\nn\n";  // multiple choice, matching, completion, short answer
    a += "y\n1\n";        // one essay question
    a += "Describe the water cycle and the part the sun plays in it.\n";
    const std::string addition(kAdditionLength, 'w');
    for (int i = 0; i < additions; ++i) a += "y\n" + addition + "\n";
    a += "n\n3\n";  // no more space; three answer lines
    return a;
}

}  // namespace bench
