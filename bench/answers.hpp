#pragma once
// Answer files that drive a whole run of the program through pipes: a new test file named
// test.txt, the header and the test directions declined, then a true/false section of
// `statements` statements (declined when 0), the next four sections declined, and one essay
// question grown by `additions` additions of 254 characters, with three answer lines.
#include <string>

namespace bench {

inline constexpr const char* kTestFileName = "test.txt";
inline constexpr int kAdditionLength = 254;

std::string answers(int statements, int additions);

}  // namespace bench
