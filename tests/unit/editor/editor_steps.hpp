#pragma once
// What the line editor's tests share: sessions of keys and resizes, the characters they type,
// and how a terminal shows those characters (the tests' own account, independent of the
// editor's: columns and glyphs of exactly the characters used here).
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/history.hpp"
#include "editor/key.hpp"
#include "editor/line_editor.hpp"
#include "support/case_name.hpp"
#include "support/key_names.hpp"
#include "support/repeat.hpp"
#include "text/utf8.hpp"

namespace editor::editor_test {

using Kind = Key::Kind;

using support::CaseName;

struct Step {
    Key key;
    int resize = 0;  // > 0: the terminal's new width instead of a key
};
using Steps = std::vector<Step>;

// One key per character, characters as UTF-8 reads them (a stray byte as one of its own).
inline std::vector<std::string_view> chars_of(std::string_view s) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = text::utf8::char_length(s.substr(i));
        chars.push_back(s.substr(i, n));
        i += n;
    }
    return chars;
}
inline Steps type(std::string_view s) {
    Steps steps;
    for (std::string_view c : chars_of(s)) steps.push_back({Key::character(c)});
    return steps;
}
inline Steps key(std::string_view bytes) { return {Step{Key::character(bytes)}}; }  // one key, as given
inline Steps press(Kind k, int times = 1) { return Steps(static_cast<std::size_t>(times), Step{Key::named(k)}); }
inline Steps resize(int width) { return {Step{Key{}, width}}; }
inline Steps seq(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// n characters, letters and digits in turn, so a shifted or lost character shows.
inline std::string cycle(std::size_t n, std::size_t offset = 0) {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += kAlphabet[(i + offset) % kAlphabet.size()];
    return s;
}
using support::repeat;

inline const std::string kEAcute = "\xC3\xA9";           // é: 2 bytes, 1 column
inline const std::string kEuro = "\xE2\x82\xAC";         // €: 3 bytes, 1 column
inline const std::string kGothic = "\xF0\x90\x8D\x88";   // 4 bytes, 1 column
inline const std::string kZhong = "\xE4\xB8\xAD";        // 3 bytes, 2 columns
inline const std::string kRi = "\xE6\x97\xA5";           // 3 bytes, 2 columns
inline const std::string kBen = "\xE6\x9C\xAC";          // 3 bytes, 2 columns
inline const std::string kRocket = "\xF0\x9F\x9A\x80";   // U+1F680: 2 columns
inline const std::string kCheck = "\xE2\x9C\x85";        // U+2705: 2 columns
inline const std::string kAcute = "\xCC\x81";            // U+0301 combining acute: 0 columns
inline const std::string kZwsp = "\xE2\x80\x8B";         // U+200B zero-width space: 0 columns
inline const std::string kNel = "\xC2\x85";              // U+0085, a C1 control: drawn as U+FFFD
inline const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD
inline const std::string kPrompt = " > ";
inline const std::string kFullPrompt = "Title of course   > ";  // 20 columns

// What a terminal shows for one typed character, and in how many columns.
struct Glyph {
    std::string shown;
    int width;
};
inline Glyph glyph(std::string_view ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (lead < 0x20 || lead == 0x7F)) return {std::string{'^', static_cast<char>(lead ^ 0x40)}, 2};
    if (ch.size() == 1 && lead >= 0x80) return {kReplacement, 1};
    if (ch == kNel) return {kReplacement, 1};
    if (ch == kZhong || ch == kRi || ch == kBen || ch == kRocket || ch == kCheck) return {std::string(ch), 2};
    if (ch == kAcute || ch == kZwsp) return {std::string(ch), 0};
    return {std::string(ch), 1};
}

// Feeds a step to the editor: a key, or the new width.
inline LineEditor::Step apply(LineEditor& editor, const Step& step, std::string& out,
                              std::optional<int> cursor_col = std::nullopt) {
    if (step.resize > 0) {
        editor.resize(step.resize, out, cursor_col);
        return LineEditor::Step::editing;
    }
    return editor.feed(step.key, out);
}

inline std::string describe(const Step& s) {
    if (s.resize > 0) return "resize to " + std::to_string(s.resize);
    std::string d(kind_name(s.key.kind));
    if (s.key.kind == Kind::character) {
        d += " '";
        for (const char c : s.key.text()) {
            const auto b = static_cast<unsigned char>(c);
            static constexpr std::string_view kHex = "0123456789abcdef";
            d += b >= 0x20 && b < 0x7F ? std::string(1, c) : std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF];
        }
        d += "'";
    }
    return d;
}

inline History history_of(const std::vector<std::string>& lines) {  // oldest first
    History history;
    for (const std::string& line : lines) history.add(line);
    return history;
}

inline std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// No byte the user typed reaches the terminal as a control: only these controls, and UTF-8
// without C1 controls.
inline ::testing::AssertionResult shown_safely(std::string_view out) {
    for (std::size_t i = 0; i < out.size();) {
        const auto b = static_cast<unsigned char>(out[i]);
        const std::size_t n = text::utf8::char_length(out.substr(i));
        if (b < 0x20 && b != '\b' && b != '\r' && b != '\n' && b != '\a' && b != 0x1B)
            return testing::AssertionFailure() << "control byte " << int(b) << " at " << i;
        if (b == 0x7F) return testing::AssertionFailure() << "DEL at " << i;
        if (b >= 0x80 && n == 1) return testing::AssertionFailure() << "stray byte " << int(b) << " at " << i;
        if (n == 2 && b == 0xC2 && static_cast<unsigned char>(out[i + 1]) < 0xA0)
            return testing::AssertionFailure() << "C1 control at " << i;
        i += n;
    }
    return testing::AssertionSuccess();
}

}  // namespace editor::editor_test
