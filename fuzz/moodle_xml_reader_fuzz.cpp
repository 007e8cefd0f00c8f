// The Moodle XML reader on any bytes: it ends with the questions or one fault, never a crash,
// a hang or a fetch from outside the file, and what it gives the dialogue is answer lines only:
// each within the 254 bytes a line holds, none with a line break in it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/bank_answers.hpp"
#include "exchange/bank_paper.hpp"
#include "exchange/moodle_xml_reader.hpp"
#include "harness/check.hpp"
#include "text/text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const exchange::BankRead read = exchange::read_moodle_xml(bytes);
    if (read.error) return 0;
    for (const bool with_key : {false, true}) {
        const exchange::BankTest test = exchange::bank_test(read.bank, with_key);
        for (const std::string& line : exchange::dialogue_answers(test.paper, with_key)) {
            fuzz::require(line.size() <= text::kTypedMax, "an answer line fits a typed line");
            fuzz::require(line.find('\n') == std::string::npos, "an answer line holds no line break");
        }
    }
    return 0;
}
