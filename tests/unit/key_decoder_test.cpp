// The key decoder: the bytes a terminal sends in, key presses out.
#include "console/key_decoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/key_names.hpp"

namespace console {

namespace {

using Kind = Key::Kind;

// Test names from the table.
struct CaseName {
    template <class C>
    std::string operator()(const testing::TestParamInfo<C>& param_info) const {
        return param_info.param.name;
    }
};

Key ch(std::string_view s) { return Key::character(s); }
Key key(Kind k) { return Key::named(k); }

// Feeds the bytes one by one, collecting every key the decoder gives (including the one a
// cut-off character's follower began), then a timeout if asked. Ignored keys are left out: to
// the line editor they are no key at all.
std::vector<Key> decode(KeyDecoder& decoder, std::string_view bytes, bool then_timeout) {
    std::vector<Key> keys;
    auto take = [&keys](const std::optional<Key>& k) {
        if (k && k->kind != Kind::Ignored) keys.push_back(*k);
    };
    for (const char b : bytes) {
        take(decoder.feed(static_cast<unsigned char>(b)));
        take(decoder.take_extra());
    }
    if (then_timeout) take(decoder.timeout());
    return keys;
}

struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
    bool needs_timeout = false;  // the last key is only known once no further byte comes
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyDecoderTable : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, DecodesBytesIntoKeys) {
    const Case& c = GetParam();
    KeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.bytes, c.needs_timeout), c.keys);
    // Whatever came before, the decoder is back at rest: the next byte is a key of its own.
    EXPECT_FALSE(decoder.mid_key());
    EXPECT_EQ(decoder.feed('z'), ch("z"));
}

const std::string ESC = "\x1b";

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTable,
    testing::Values(
        // Characters, as typed.
        Case{"printable_ascii", "a~ 9", {ch("a"), ch("~"), ch(" "), ch("9")}},
        Case{"utf8_two_bytes", "\xC3\xA9", {ch("\xC3\xA9")}},
        Case{"utf8_three_bytes", "\xE2\x82\xAC\xE4\xB8\xAD", {ch("\xE2\x82\xAC"), ch("\xE4\xB8\xAD")}},
        Case{"utf8_four_bytes", "\xF0\x9F\x98\x80x", {ch("\xF0\x9F\x98\x80"), ch("x")}},
        Case{"tab_and_other_control_bytes", "\t\x01\x1F\x0B", {ch("\t"), ch("\x01"), ch("\x1F"), ch("\x0B")}},
        Case{"stray_continuation_byte", "\x80" "a", {ch("\x80"), ch("a")}},
        // Control keys with a meaning of their own.
        Case{"cr_and_lf_are_enter", "\r\n", {key(Kind::Enter), key(Kind::Enter)}},
        Case{"del_bs_and_ctrl_s_are_backspace", "\x7F\x08\x13",
             {key(Kind::Backspace), key(Kind::Backspace), key(Kind::Backspace)}},
        Case{"ctrl_y_is_clear", "\x19", {key(Kind::Clear)}},
        Case{"ctrl_c_is_interrupt", "\x03", {key(Kind::Interrupt)}},
        Case{"ctrl_z_is_ignored", "a\x1A" "b", {ch("a"), ch("b")}},
        // Esc alone, told from a sequence only by the silence after it.
        Case{"lone_esc_then_timeout_is_clear", ESC, {key(Kind::Clear)}, true},
        Case{"esc_twice", ESC + ESC, {key(Kind::Clear), key(Kind::Clear)}, true},
        Case{"esc_then_an_arrow", ESC + ESC + "[D", {key(Kind::Clear), key(Kind::Left)}},
        // Cursor keys in their CSI and SS3 forms, with and without modifiers.
        Case{"csi_arrows", ESC + "[D" + ESC + "[C", {key(Kind::Left), key(Kind::Right)}},
        Case{"csi_home_end", ESC + "[H" + ESC + "[F", {key(Kind::Home), key(Kind::End)}},
        Case{"ss3_arrows", ESC + "OD" + ESC + "OC", {key(Kind::Left), key(Kind::Right)}},
        Case{"ss3_home_end", ESC + "OH" + ESC + "OF", {key(Kind::Home), key(Kind::End)}},
        Case{"ctrl_left_and_shift_right", ESC + "[1;5D" + ESC + "[1;2C", {key(Kind::Left), key(Kind::Right)}},
        Case{"modified_home_end", ESC + "[1;3H" + ESC + "[1;5F", {key(Kind::Home), key(Kind::End)}},
        Case{"vt220_home_end", ESC + "[1~" + ESC + "[4~", {key(Kind::Home), key(Kind::End)}},
        Case{"rxvt_home_end", ESC + "[7~" + ESC + "[8~", {key(Kind::Home), key(Kind::End)}},
        Case{"keypad_enter_in_application_mode", ESC + "OM", {key(Kind::Enter)}},
        // Keys without a character leave nothing, and nothing of their bytes leaks as text.
        Case{"up_down", ESC + "[A" + ESC + "[B" + ESC + "OA" + ESC + "OB" + ESC + "[1;5A", {}},
        Case{"delete_insert_page_keys", ESC + "[3~" + ESC + "[2~" + ESC + "[5~" + ESC + "[6~" + ESC + "[3;5~", {}},
        Case{"xterm_f1_to_f4", ESC + "OP" + ESC + "OQ" + ESC + "OR" + ESC + "OS" + ESC + "[1;2P", {}},
        Case{"vt220_f1_to_f12",
             ESC + "[11~" + ESC + "[12~" + ESC + "[13~" + ESC + "[14~" + ESC + "[15~" + ESC + "[17~" + ESC +
                 "[18~" + ESC + "[19~" + ESC + "[20~" + ESC + "[21~" + ESC + "[23~" + ESC + "[24~" + ESC + "[15;5~",
             {}},
        Case{"linux_console_f1_to_f5", ESC + "[[A" + ESC + "[[B" + ESC + "[[C" + ESC + "[[D" + ESC + "[[E", {}},
        Case{"private_and_overlong_sequences", ESC + "[?1;2c" + ESC + "[99999999~" + ESC + "[>0q", {}},
        Case{"alt_x_is_ignored", ESC + "x" + "y", {ch("y")}},
        Case{"alt_with_a_utf8_char_is_ignored_whole", ESC + "\xC3\xA9" + "a", {ch("a")}},
        // Cut-off input.
        Case{"cut_off_csi_dropped_at_timeout", ESC + "[1;", {}, true},
        Case{"cut_off_ss3_dropped_at_timeout", ESC + "O", {}, true},
        Case{"cut_off_linux_fkey_dropped_at_timeout", ESC + "[[", {}, true},
        Case{"cut_off_utf8_taken_at_timeout", "\xE2\x82", {ch("\xE2\x82")}, true},
        Case{"cut_off_utf8_then_ascii", "\xC3" "a", {ch("\xC3"), ch("a")}},
        Case{"cut_off_utf8_then_enter", "\xE2\x82\r", {ch("\xE2\x82"), key(Kind::Enter)}},
        Case{"cut_off_utf8_then_arrow", "\xF0\x9F" + ESC + "[D", {ch("\xF0\x9F"), key(Kind::Left)}},
        Case{"cut_off_utf8_then_lone_esc", "\xC3" + ESC, {ch("\xC3"), key(Kind::Clear)}, true},
        Case{"cut_off_utf8_then_another_char", "\xC3\xE2\x82\xAC", {ch("\xC3"), ch("\xE2\x82\xAC")}},
        Case{"cut_off_utf8_then_cut_off_utf8", "\xE2\xC3\xA9", {ch("\xE2"), ch("\xC3\xA9")}}),
    CaseName());

// A timeout with nothing pending gives nothing, and a complete key never waits for one.
TEST(KeyDecoder, TimeoutWithoutPendingBytesGivesNothing) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.timeout(), std::nullopt);
    EXPECT_EQ(decoder.feed('a'), ch("a"));
    EXPECT_EQ(decoder.timeout(), std::nullopt);
    EXPECT_FALSE(decoder.feed(0x1B));
    EXPECT_TRUE(decoder.mid_key());
    EXPECT_FALSE(decoder.feed('['));
    EXPECT_EQ(decoder.feed('D'), key(Kind::Left));
    EXPECT_FALSE(decoder.mid_key());
    EXPECT_EQ(decoder.timeout(), std::nullopt);
}

// The answer to a cursor position query comes in among typed keys and keeps its column.
TEST(KeyDecoder, CursorReportCarriesItsColumn) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char b : std::string("x\x1b[12;34Ry")) {
        if (std::optional<Key> k = decoder.feed(static_cast<unsigned char>(b))) keys.push_back(*k);
    }
    EXPECT_EQ(keys, (std::vector<Key>{ch("x"), key(Kind::CursorReport), ch("y")}));
    EXPECT_EQ(decoder.reported_column(), 34u);
}

}  // namespace
}  // namespace console
