// The key decoder: the bytes a terminal sends in, key presses and reports out.
#include "editor/key_decoder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/case_name.hpp"
#include "support/key_names.hpp"

namespace editor {

// Stands outside the unnamed namespace, because argument-dependent lookup for a type declared
// outside that namespace would not find it there. The stream keeps its number base between
// insertions, so decimal is restored at the end.
void PrintTo(const Rgb& c, std::ostream* os) {
    *os << std::hex << c.red << '/' << c.green << '/' << c.blue << std::dec;
}

namespace {

using Kind = Key::Kind;

using support::CaseName;

// The argument may also be a stray or cut-off byte sequence, which the decoder hands on as a
// character too.
Key ch(std::string_view s) { return Key::character(s); }
Key key(Kind k) { return Key::named(k); }

// Feeds each piece byte by byte, collecting every key the decoder gives (including the one a
// cut-off character's follower began), with one timeout between pieces: a pause in the input.
// With `then_timeout`, the input then stops, and timeouts come as a caller gives them, until
// nothing is pending. Ignored keys are left out: to the line editor they are no key at all.
std::vector<Key> decode(KeyDecoder& decoder, const std::vector<std::string>& pieces, bool then_timeout) {
    std::vector<Key> keys;
    // Drops both an empty result and an ignored key, so a table row that expects no keys accepts
    // either. A test that cares about the difference must call the decoder directly.
    auto take = [&keys](const std::optional<Key>& k) {
        if (k && k->kind != Kind::ignored) keys.push_back(*k);
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // No timeout comes before the first piece. A second call on the same decoder therefore
        // continues a pending sequence without adding a pause of its own.
        if (i > 0) take(decoder.timeout());
        for (const char b : pieces[i]) {
            // Plain char may be signed, and then 0xC3 would arrive as a negative number without
            // the cast.
            take(decoder.feed(static_cast<unsigned char>(b)));
            // One byte can yield two keys: after 0xC3, an 'a' makes feed() return the cut-off
            // 0xC3, and the 'a' itself waits here. It must be fetched before the next byte to keep
            // the keys in order.
            take(decoder.take_extra());
        }
    }
    // The bound allows one timeout more than the pause limit. A decoder that never came to rest
    // would thus leave the loop and fail the caller's mid_key() check instead of hanging the test.
    for (unsigned n = 0; then_timeout && decoder.mid_key() && n <= KeyDecoder::kPauseLimit; ++n)
        take(decoder.timeout());
    return keys;
}

// One row of the decoding table: input bytes, where the pauses fall, and the keys that must come
// out, in order.
struct Case {
    const char* name;
    std::vector<std::string> pieces;  // the input, with a pause between pieces
    // Ignored keys are not listed, since decode() filters them out; an empty list means that the
    // input must leave no visible key.
    std::vector<Key> keys;
    // A lone Esc needs this, as it could still begin an arrow key. Rows that leave it false also
    // check that their input completes without waiting.
    bool needs_timeout = false;  // the last key is only known once no further byte comes
};

// Keeps failure output to the row's name rather than a dump of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyDecoderTable : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, DecodesBytesIntoKeys) {
    const Case& c = GetParam();
    KeyDecoder decoder;
    // The timeouts run only when the row asks for them, so a key held back needlessly shows up as
    // missing here.
    EXPECT_EQ(decode(decoder, c.pieces, c.needs_timeout), c.keys);
    // Whatever came before, the decoder is back at rest: the next byte is a key of its own.
    EXPECT_FALSE(decoder.mid_key());
    // A leftover state would swallow the z or join it to earlier bytes, even if mid_key() claimed
    // otherwise.
    EXPECT_EQ(decoder.feed('z'), ch("z"));
}

// Namespace-scope objects in one source file are initialised in order of definition, so the
// strings built from kEsc and kBel must come after them.
const std::string kEsc = "\x1b";
const std::string kStringTerminator = kEsc + "\\";
const std::string kBel = "\a";
// Built from a count and a character, because a C string literal holding only a NUL would give an
// empty string.
const std::string kNul(1, '\0');
// A terminal's answer to a background colour query, here white and ended by BEL.
const std::string kWhite = kEsc + "]11;rgb:ffff/ffff/ffff" + kBel;
// The key says only that a report came; its colour is read from the decoder, so reports of
// different colours compare equal to this constant.
const Key kBackgroundReport = Key::named(Kind::background_report);
const Key kDeviceAttributes = Key::named(Kind::device_attributes);

// In modified cursor keys the second parameter is 1 plus a bit sum of Shift 1, Alt 2 and Ctrl 4.
// So 1;2D is Shift and stays a plain left, while 1;3D (Alt), 1;5D (Ctrl) and 1;6D (Shift and Ctrl)
// move by word; up and down keep their meaning with any modifier tried. Some literals are split
// after a hex escape because a following a or b would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTable,
    testing::Values(
        // Characters, as typed.
        Case{"printable_ascii", {"a~ 9"}, {ch("a"), ch("~"), ch(" "), ch("9")}},
        Case{"utf8_two_bytes", {"\xC3\xA9"}, {ch("\xC3\xA9")}},
        Case{"utf8_three_bytes", {"\xE2\x82\xAC\xE4\xB8\xAD"}, {ch("\xE2\x82\xAC"), ch("\xE4\xB8\xAD")}},
        Case{"utf8_four_bytes", {"\xF0\x9F\x98\x80x"}, {ch("\xF0\x9F\x98\x80"), ch("x")}},
        Case{"tab_and_other_control_bytes",
             {"\t" + kNul + "\x0E\x1F\x10\x0C\x1C"},
             {ch("\t"), ch(kNul), ch("\x0E"), ch("\x1F"), ch("\x10"), ch("\x0C"), ch("\x1C")}},
        Case{"stray_continuation_byte",
             {"\x80"
              "a"},
             {ch("\x80"), ch("a")}},
        Case{"bytes_that_lead_nothing", {"\xC0\xC1\xF5\xFF"}, {ch("\xC0"), ch("\xC1"), ch("\xF5"), ch("\xFF")}},
        Case{"second_byte_out_of_range",
             {"\xE0\x80\xED\xA0\xF4\x90\xF0\x8F"},
             {ch("\xE0"), ch("\x80"), ch("\xED"), ch("\xA0"), ch("\xF4"), ch("\x90"), ch("\xF0"), ch("\x8F")}},
        // Control keys with a meaning of their own.
        Case{"cr_and_lf_are_enter", {"\r\n"}, {key(Kind::enter), key(Kind::enter)}},
        Case{"del_bs_and_ctrl_s_are_backspace",
             {"\x7F\x08\x13"},
             {key(Kind::backspace), key(Kind::backspace), key(Kind::backspace)}},
        Case{"ctrl_y_is_clear", {"\x19"}, {key(Kind::clear)}},
        Case{"ctrl_c_is_interrupt", {"\x03"}, {key(Kind::interrupt)}},
        Case{"ctrl_z_is_ignored",
             {"a\x1A"
              "b"},
             {ch("a"), ch("b")}},
        Case{"readline_control_keys",
             {"\x01\x05\x02\x06\x04\x15\x0B\x17"},
             {key(Kind::home), key(Kind::end), key(Kind::left), key(Kind::right), key(Kind::delete_forward),
              key(Kind::kill_to_start), key(Kind::kill_to_end), key(Kind::rub_out_word)}},
        // Esc alone, told from a sequence only by the silence after it.
        Case{"lone_esc_then_timeout_is_clear", {kEsc}, {key(Kind::clear)}, true},
        Case{"esc_twice", {kEsc + kEsc}, {key(Kind::clear), key(Kind::clear)}, true},
        Case{"esc_then_an_arrow", {kEsc + kEsc + "[D"}, {key(Kind::clear), key(Kind::left)}},
        Case{"alt_b_and_alt_f_move_by_word",
             {kEsc + "b" + kEsc + "f" + kEsc + "B"},
             {key(Kind::word_left), key(Kind::word_right)}},
        Case{"alt_ctrl_c_is_interrupt", {kEsc + "\x03"}, {key(Kind::interrupt)}},
        // Cursor keys in their CSI and SS3 forms, with and without modifiers.
        Case{"csi_arrows",
             {kEsc + "[D" + kEsc + "[C" + kEsc + "[A" + kEsc + "[B"},
             {key(Kind::left), key(Kind::right), key(Kind::up), key(Kind::down)}},
        Case{"ss3_arrows",
             {kEsc + "OD" + kEsc + "OC" + kEsc + "OA" + kEsc + "OB"},
             {key(Kind::left), key(Kind::right), key(Kind::up), key(Kind::down)}},
        Case{"csi_and_ss3_home_end",
             {kEsc + "[H" + kEsc + "[F" + kEsc + "OH" + kEsc + "OF"},
             {key(Kind::home), key(Kind::end), key(Kind::home), key(Kind::end)}},
        Case{"shift_arrows_are_arrows",
             {kEsc + "[1;2D" + kEsc + "[1;2C" + kEsc + "[1;2A" + kEsc + "[1;5B"},
             {key(Kind::left), key(Kind::right), key(Kind::up), key(Kind::down)}},
        Case{"ctrl_and_alt_arrows_move_by_word",
             {kEsc + "[1;5D" + kEsc + "[1;5C" + kEsc + "[1;3D" + kEsc + "[1;3C" + kEsc + "[1;6D" + kEsc + "[1;7C"},
             {key(Kind::word_left), key(Kind::word_right), key(Kind::word_left), key(Kind::word_right),
              key(Kind::word_left), key(Kind::word_right)}},
        Case{"rxvt_modified_arrows",
             {kEsc + "Od" + kEsc + "Oc" + kEsc + "Oa" + kEsc + "[d" + kEsc + "[c" + kEsc + "[b"},
             {key(Kind::word_left), key(Kind::word_right), key(Kind::up), key(Kind::left), key(Kind::right),
              key(Kind::down)}},
        Case{"ss3_with_a_modifier",
             {kEsc + "O5D" + kEsc + "O5C" + kEsc + "O2D"},
             {key(Kind::word_left), key(Kind::word_right), key(Kind::left)}},
        Case{"modified_home_end", {kEsc + "[1;3H" + kEsc + "[1;5F"}, {key(Kind::home), key(Kind::end)}},
        Case{"vt220_and_rxvt_home_end",
             {kEsc + "[1~" + kEsc + "[4~" + kEsc + "[7~" + kEsc + "[8~"},
             {key(Kind::home), key(Kind::end), key(Kind::home), key(Kind::end)}},
        Case{"delete_and_insert",
             {kEsc + "[3~" + kEsc + "[2~" + kEsc + "[3;5~" + kEsc + "[2;2~"},
             {key(Kind::delete_forward), key(Kind::insert), key(Kind::delete_forward), key(Kind::insert)}},
        Case{"rxvt_shift_and_ctrl_forms",
             {kEsc + "[3$" + kEsc + "[7^" + kEsc + "[8@" + kEsc + "[2^" + "a"},
             {key(Kind::delete_forward), key(Kind::home), key(Kind::end), key(Kind::insert), ch("a")}},
        Case{"keypad_enter_in_application_mode", {kEsc + "OM"}, {key(Kind::enter)}},
        // Keys without a meaning leave nothing, and nothing of their bytes leaks as text.
        Case{"page_keys", {kEsc + "[5~" + kEsc + "[6~" + kEsc + "[5;5~"}, {}},
        Case{"xterm_f1_to_f4", {kEsc + "OP" + kEsc + "OQ" + kEsc + "OR" + kEsc + "OS" + kEsc + "[1;2P"}, {}},
        Case{"vt220_f1_to_f12",
             {kEsc + "[11~" + kEsc + "[12~" + kEsc + "[13~" + kEsc + "[14~" + kEsc + "[15~" + kEsc + "[17~" + kEsc +
              "[18~" + kEsc + "[19~" + kEsc + "[20~" + kEsc + "[21~" + kEsc + "[23~" + kEsc + "[24~" + kEsc + "[15;5~"},
             {}},
        Case{"linux_console_f1_to_f5", {kEsc + "[[A" + kEsc + "[[B" + kEsc + "[[C" + kEsc + "[[D" + kEsc + "[[E"}, {}},
        Case{"unknown_and_overlong_sequences",
             {kEsc + "[>0;136;0c" + kEsc + "[99999999~" + kEsc + "[>0q" + kEsc + "[?1;2$y"},
             {}},
        Case{"alt_x_is_ignored", {kEsc + "x" + "y"}, {ch("y")}},
        Case{"alt_with_a_utf8_char_is_ignored_whole", {kEsc + "\xC3\xA9" + "a"}, {ch("a")}},
        // Terminal reports, among typed keys, in order.
        Case{"device_attributes", {kEsc + "[?62;22c" + kEsc + "[?1;2c"}, {kDeviceAttributes, kDeviceAttributes}},
        Case{"reports_then_typed_keys",
             {"x" + kWhite + "ab" + kEsc + "[?64;1c\r"},
             {ch("x"), kBackgroundReport, ch("a"), ch("b"), kDeviceAttributes, key(Kind::enter)}},
        Case{"background_report_ended_by_st",
             {kEsc + "]11;rgb:0/0/0" + kStringTerminator + "a"},
             {kBackgroundReport, ch("a")}},
        Case{"other_strings_are_swallowed",
             {kEsc + "]0;a title" + kBel + kEsc + "]10;rgb:0/0/0" + kStringTerminator + kEsc + "P1$r0m" +
              kStringTerminator + kEsc + "P>|tmux 3.3a" + kStringTerminator + kEsc + "_Gi=1;OK" + kStringTerminator +
              kEsc + "^pm" + kStringTerminator + kEsc + "Xsos" + kBel + kEsc + "]" + kBel + "x"},
             {ch("x")}},
        Case{"malformed_background_reports_are_swallowed",
             {kEsc + "]11;rgb:fffff/0/0" + kBel + kEsc + "]11;rgb:0/0" + kBel + kEsc + "]11;rgb:0/0/0/0" + kBel + kEsc +
              "]11;rgb:g/0/0" + kBel + kEsc + "]11;rgb:/0/0" + kBel + kEsc + "]11;?" + kBel + kEsc + "]111;rgb:0/0/0" +
              kBel},
             {}},
        Case{"a_long_string_is_swallowed_whole",
             {kEsc + "P" + std::string(100000, 'q') + kStringTerminator + "a"},
             {ch("a")}},
        // Reports split by a pause: the rest is swallowed, and what follows is typed.
        Case{"report_split_by_a_pause",
             {kEsc + "]11;rgb:ff", "ff/0000/0000" + kBel + "a"},
             {kBackgroundReport, ch("a")}},
        Case{"report_split_by_pauses", {kEsc + "]1", "1;rgb:0/", "0/0", kBel + "a"}, {kBackgroundReport, ch("a")}},
        Case{"report_split_inside_its_st", {kEsc + "]11;rgb:0/0/0" + kEsc, "\\a"}, {kBackgroundReport, ch("a")}},
        Case{"device_attributes_split_by_a_pause",
             {kEsc + "[?62;",
              "22c"
              "a"},
             {kDeviceAttributes, ch("a")}},
        Case{"cursor_report_split_by_a_pause", {kEsc + "[12;", "34R"}, {key(Kind::cursor_report)}},
        Case{"dcs_split_by_a_pause", {kEsc + "P>|xterm", "(379)" + kStringTerminator + "a"}, {ch("a")}},
        // Alt with an introducer, then typing: not swallowed.
        Case{"alt_bracket_then_a_pause_then_typing", {kEsc + "]", "ab1"}, {ch("a"), ch("b"), ch("1")}},
        Case{"alt_bracket_then_typing_at_once", {kEsc + "]ab"}, {ch("a"), ch("b")}},
        Case{"alt_bracket_then_enter", {kEsc + "]\r"}, {key(Kind::enter)}},
        Case{"alt_p_then_a_pause_then_typing", {kEsc + "P", "ab"}, {ch("a"), ch("b")}},
        Case{"alt_bracket_then_esc", {kEsc + "]" + kEsc}, {key(Kind::clear)}, true},
        // A byte no report holds cuts a sequence or string short and is the key it is.
        Case{"string_cut_by_enter", {kEsc + "]1x", "y\rz"}, {key(Kind::enter), ch("z")}},
        Case{"string_cut_by_an_arrow", {kEsc + "]1;ab" + kEsc + "[D"}, {key(Kind::left)}},
        Case{"string_cut_by_ctrl_c", {kEsc + "P1" + "\x03"}, {key(Kind::interrupt)}},
        Case{"string_cut_by_backspace", {kEsc + "_G" + "\x7F"}, {key(Kind::backspace)}},
        Case{"string_cut_by_utf8", {kEsc + "]2;a\xC3\xA9"}, {ch("\xC3\xA9")}},
        Case{"csi_cut_by_enter", {kEsc + "[1;" + "\r" + kEsc + "O\r"}, {key(Kind::enter), key(Kind::enter)}},
        Case{"csi_cut_by_esc", {kEsc + "[1" + kEsc + "[C"}, {key(Kind::right)}},
        // Cut-off input.
        Case{"cut_off_csi_dropped_at_timeout", {kEsc + "[1;"}, {}, true},
        Case{"cut_off_ss3_dropped_at_timeout", {kEsc + "O"}, {}, true},
        Case{"cut_off_linux_fkey_dropped_at_timeout", {kEsc + "[["}, {}, true},
        Case{"cut_off_string_dropped_at_timeout", {kEsc + "]11;rgb:0/0"}, {}, true},
        Case{"cut_off_utf8_taken_at_timeout", {"\xE2\x82"}, {ch("\xE2\x82")}, true},
        Case{"cut_off_utf8_then_ascii",
             {"\xC3"
              "a"},
             {ch("\xC3"), ch("a")}},
        Case{"cut_off_utf8_then_enter", {"\xE2\x82\r"}, {ch("\xE2\x82"), key(Kind::enter)}},
        Case{"cut_off_utf8_then_arrow", {"\xF0\x9F" + kEsc + "[D"}, {ch("\xF0\x9F"), key(Kind::left)}},
        Case{"cut_off_utf8_then_lone_esc", {"\xC3" + kEsc}, {ch("\xC3"), key(Kind::clear)}, true},
        Case{"cut_off_utf8_then_another_char", {"\xC3\xE2\x82\xAC"}, {ch("\xC3"), ch("\xE2\x82\xAC")}},
        Case{"cut_off_utf8_then_cut_off_utf8", {"\xE2\xC3\xA9"}, {ch("\xE2"), ch("\xC3\xA9")}},
        Case{"utf8_split_by_a_pause", {"\xC3", "\xA9"}, {ch("\xC3"), ch("\xA9")}}),
    CaseName());

// A timeout with nothing pending gives nothing, and a complete key never waits for one.
TEST(KeyDecoder, TimeoutWithoutPendingBytesGivesNothing) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.timeout(), std::nullopt);
    EXPECT_EQ(decoder.feed('a'), ch("a"));
    EXPECT_EQ(decoder.timeout(), std::nullopt);
    // Esc alone is a key but also begins sequences, so nothing comes out yet and mid_key() turns
    // true. The '[' leaves the choice open and the 'D' settles it as left, with no timeout needed.
    EXPECT_FALSE(decoder.feed(0x1B));
    EXPECT_TRUE(decoder.mid_key());
    EXPECT_FALSE(decoder.feed('['));
    EXPECT_EQ(decoder.feed('D'), key(Kind::left));
    EXPECT_FALSE(decoder.mid_key());
    // The finished arrow must leave no Esc behind that a later pause would turn into a clear key.
    EXPECT_EQ(decoder.timeout(), std::nullopt);
}

// The answer to a cursor position query comes in among typed keys and keeps its column.
TEST(KeyDecoder, CursorReportCarriesItsColumn) {
    KeyDecoder decoder;
    // The report gives row 12 and column 34, in that order. The x and y around it show that typed
    // text is neither lost nor moved by it.
    EXPECT_EQ(decode(decoder, {"x\x1b[12;34Ry"}, false),
              (std::vector<Key>{ch("x"), key(Kind::cursor_report), ch("y")}));
    // The column is kept in the decoder, not in the key, and is still there after the y that
    // followed.
    EXPECT_EQ(decoder.reported_column(), 34u);
}

// A report begun outlasts pauses up to the limit, and is given up at it; the key after it is typed.
TEST(KeyDecoder, ReportOutlastsPausesUpToTheLimit) {
    // A report that breaks off before its third channel, so both the pauses and the rest of the
    // text meet it unfinished.
    const std::string start = kEsc + "]11;rgb:0/0";
    KeyDecoder decoder;
    // Without timeouts the decoder stays in the middle of the report; no key has come yet, so the
    // result is not looked at.
    decode(decoder, {start}, false);
    // One pause fewer than the limit, each of which must leave the report pending.
    for (unsigned i = 1; i < KeyDecoder::kPauseLimit; ++i) ASSERT_EQ(decoder.timeout(), std::nullopt) << i;
    // The rest completes the colour 0/0/0. A single piece brings no pause of its own, which would
    // have reached the limit.
    EXPECT_EQ(decode(decoder, {"/0" + kBel}, false), std::vector<Key>{kBackgroundReport});

    // The same decoder starts a second report, so this half also checks that pauses counted for
    // the first one are forgotten. Were they carried over, the report would be given up inside the
    // loop.
    decode(decoder, {start}, false);
    for (unsigned i = 1; i < KeyDecoder::kPauseLimit; ++i) decoder.timeout();
    // Called directly, since decode() would filter out the ignored key that marks the report as
    // given up.
    EXPECT_EQ(decoder.timeout(), key(Kind::ignored));
    EXPECT_FALSE(decoder.mid_key());
    // A slash would have continued the report, so getting it as a character proves that the report
    // is over.
    EXPECT_EQ(decoder.feed('/'), ch("/"));
}

// One colour report without its introducer and terminator, so that the test can try both endings
// on it.
struct ColourCase {
    const char* name;
    std::string body;  // what comes between ESC ] and the terminator
    // The expected channels in 16 bits, in the order red, green, blue as in the report.
    Rgb colour;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class BackgroundReportTable : public testing::TestWithParam<ColourCase> {};

// Each channel, of 1 to 4 hex digits in either case, is scaled to 16 bits; BEL and kStringTerminator both end it.
TEST_P(BackgroundReportTable, GivesTheColourScaledTo16Bits) {
    const ColourCase& c = GetParam();
    for (const std::string& end : {kBel, kStringTerminator}) {
        // A new decoder for each ending, so a colour left from the first cannot pass for the
        // second's.
        KeyDecoder decoder;
        EXPECT_EQ(decode(decoder, {kEsc + "]" + c.body + end}, false), std::vector<Key>{kBackgroundReport});
        EXPECT_EQ(decoder.reported_background(), c.colour);
    }
}

// Scaling maps the largest value of n digits to 0xFFFF: a single 8 is 8 of 15, and 8 * 65535 / 15
// = 0x8888, while 80 is 128 of 255 and gives 0x8080. Padding with zeros would turn f into 0xF000
// instead. The row with mixed counts shows that each channel is scaled by its own number of
// digits.
INSTANTIATE_TEST_SUITE_P(Colours, BackgroundReportTable,
                         testing::Values(ColourCase{"four_digits", "11;rgb:1234/abcd/EF01", {0x1234, 0xABCD, 0xEF01}},
                                         ColourCase{"one_digit", "11;rgb:f/8/0", {0xFFFF, 0x8888, 0}},
                                         ColourCase{"two_digits", "11;rgb:ff/80/00", {0xFFFF, 0x8080, 0}},
                                         ColourCase{"three_digits", "11;rgb:fff/000/FFF", {0xFFFF, 0, 0xFFFF}},
                                         ColourCase{
                                             "mixed_digit_counts", "11;rgb:f/80/1234", {0xFFFF, 0x8080, 0x1234}}),
                         CaseName());

// One set of terminal erase and kill characters with input typed under it.
struct EditCharsCase {
    const char* name;
    // The first value is the erase character, giving backspace, and the second the kill character,
    // giving clear; nullopt leaves one unset.
    EditChars chars;
    std::string bytes;
    std::vector<Key> keys;
};

void PrintTo(const EditCharsCase& c, std::ostream* os) { *os << c.name; }

class EditCharsTable : public testing::TestWithParam<EditCharsCase> {};

TEST_P(EditCharsTable, TerminalEraseAndKillCharacters) {
    const EditCharsCase& c = GetParam();
    // The characters are fixed at construction, before any byte is fed.
    KeyDecoder decoder(c.chars);
    // No timeout follows, so each row's input must be decoded completely by its own last byte.
    EXPECT_EQ(decode(decoder, {c.bytes}, false), c.keys);
}

// A setting counts only for a control byte without a meaning of its own: 0x03 given as erase still
// interrupts, and Esc given as kill still begins an arrow key. A byte that does count also cuts a
// sequence short, as 0x18 does after Esc [1. Printable settings such as # stay text, or they could
// not be typed. In the last row kill is set to the value that POSIX uses for a disabled character,
// and a typed NUL must stay a character.
INSTANTIATE_TEST_SUITE_P(
    Settings, EditCharsTable,
    testing::Values(EditCharsCase{"none_by_default", {}, "\x18\x1F", {ch("\x18"), ch("\x1F")}},
                    EditCharsCase{
                        "control_bytes_taken", {0x1F, 0x18}, "\x1F\x18", {key(Kind::backspace), key(Kind::clear)}},
                    EditCharsCase{"also_inside_a_sequence",
                                  {0x1F, 0x18},
                                  kEsc + "[1\x18" + kEsc + "]1\x1F",
                                  {key(Kind::clear), key(Kind::backspace)}},
                    EditCharsCase{"own_keys_keep_their_meaning",
                                  {0x03, 0x15},
                                  "\x03\x15\x7F",
                                  {key(Kind::interrupt), key(Kind::kill_to_start), key(Kind::backspace)}},
                    EditCharsCase{"esc_keeps_its_meaning", {std::nullopt, 0x1B}, kEsc + "[D", {key(Kind::left)}},
                    EditCharsCase{"printable_bytes_never", {'#', '@'}, "#@\x80", {ch("#"), ch("@"), ch("\x80")}},
                    EditCharsCase{"disabled_never", {std::nullopt, _POSIX_VDISABLE}, kNul, {ch(kNul)}}),
    CaseName());

}  // namespace
}  // namespace editor
