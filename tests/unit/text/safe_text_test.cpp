// Showing user bytes on a terminal or standard error: nothing in them may act on the terminal.
#include "text/safe_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

// One row of the table: bytes go in and shown is the exact text expected back. Both are
// std::string so that a row can hold a NUL, which the caret row appends by hand.
struct SafeCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SafeCase. A failure then names the row instead of dumping the struct's memory.
void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }

class SafeText : public testing::TestWithParam<SafeCase> {};

TEST_P(SafeText, ShowsBytesSafely) {
    const SafeCase& c = GetParam();
    EXPECT_EQ(safe_text(c.bytes), c.shown);
    std::string out = "kept:";  // appends after what is there
    append_safe(c.bytes, out);
    EXPECT_EQ(out, "kept:" + c.shown);
}

// A literal is split where a hex digit follows an escape, since \x takes every hex digit after it:
// "\x9B" "2J" would otherwise read as \x9B2. C2 9B is well-formed UTF-8 for a control character,
// so it is escaped byte by byte, while C2 A0, a no-break space, passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Bytes, SafeText,
    testing::Values(SafeCase{"printable_ascii", "Biology 1 ~!\\^", "Biology 1 ~!\\^"},
                    SafeCase{"utf8_characters", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 \xC2\xA0",
                             "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 \xC2\xA0"},
                    SafeCase{"c0_controls_and_del_in_caret_form",
                             std::string("\x1b[2J\x0E\t\n\r\x7F", 9) + std::string(1, '\0'), "^[[2J^N^I^J^M^?^@"},
                    SafeCase{"title_sequence", "\x1b]0;pwned\a", "^[]0;pwned^G"},
                    SafeCase{"c1_controls_as_raw_bytes",
                             "a\xC2\x9B"
                             "2J\xC2\x80\xC2\x9F",
                             "a\\xC2\\x9B2J\\xC2\\x80\\xC2\\x9F"},
                    SafeCase{"lone_latin1_byte", "caf\xE9", "caf\\xE9"},
                    SafeCase{"cut_off_character",
                             "\xE2\x82"
                             "a",
                             "\\xE2\\x82a"},
                    SafeCase{"overlong_and_surrogate_forms", "\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
                    SafeCase{"bytes_that_lead_nothing", "\xF5\xFF\x80", "\\xF5\\xFF\\x80"}, SafeCase{"empty", "", ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace text
