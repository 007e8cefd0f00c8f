#include "exchange/gift_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exchange/html_plain.hpp"

namespace exchange {
namespace {

enum class Format : std::uint8_t { plain, html, markdown };

bool is_blank_char(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank_char(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank_char(s.back())) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Where `what` first stands in `s` from `from` on, outside an escape; npos when nowhere.
std::size_t find_unescaped(std::string_view s, std::string_view what, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s.substr(i, what.size()) == what) return i;
    }
    return std::string_view::npos;
}

// GIFT's escapes undone: \~ \= \# \{ \} \: \\ give the character, \n a line break; any other
// backslash stays.
std::string unescaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char next = s[i + 1];
            if (std::string_view("~=#{}:\\").find(next) != std::string_view::npos) {
                out += next;
                ++i;
                continue;
            }
            if (next == 'n') {
                out += '\n';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// A format mark at the start of `s` (after blanks): the format and what follows the mark.
struct Marked {
    std::optional<Format> format;
    std::string_view rest;
};

Marked format_mark(std::string_view s) {
    std::size_t start = 0;
    while (start < s.size() && is_blank_char(s[start])) ++start;
    static constexpr std::pair<std::string_view, Format> kMarks[] = {{"[plain]", Format::plain},
                                                                     {"[html]", Format::html},
                                                                     {"[moodle]", Format::html},
                                                                     {"[markdown]", Format::markdown}};
    for (const auto& [mark, format] : kMarks)
        if (s.substr(start).starts_with(mark)) return Marked{format, s.substr(start + mark.size())};
    return Marked{std::nullopt, s};
}

// What a text lost, said once for its question.
void say_loss(std::vector<std::string>& losses, const PlainText& plain) {
    for (const auto& [lost, what] : {std::pair{plain.picture, "a picture left out of its text"},
                                     std::pair{plain.link, "a link left out of its text"}})
        if (lost && std::find(losses.begin(), losses.end(), what) == losses.end()) losses.emplace_back(what);
}

// A text as it reads: escapes undone, HTML made plain, line breaks made spaces. A plain text
// keeps its spaces, all but the ends `raw` was cut with.
std::string text_of(std::string_view raw, Format format, std::vector<std::string>& losses) {
    if (format == Format::plain) return one_line(unescaped(raw));
    if (format == Format::markdown) return one_line(unescaped(trimmed(raw)));
    PlainText plain = plain_from_html(unescaped(raw));
    say_loss(losses, plain);
    return plain.text;
}

// An answer's raw text without the line end and indentation that close it in a block written
// one answer a line; without such an end, without its trailing blanks (unless plain).
std::string_view answer_end_cut(std::string_view raw, Format format) {
    std::size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\t')) --end;
    if (end > 0 && raw[end - 1] == '\n') {
        --end;
        if (end > 0 && raw[end - 1] == '\r') --end;
        return raw.substr(0, end);
    }
    if (format == Format::plain) return raw;
    return raw.substr(0, end);
}

// A question or statement text before what closes it (" {", " ->"): the one space a writer
// puts before that taken off, or every blank when a line break stands there.
std::string_view before_cut(std::string_view raw) {
    std::size_t end = raw.size();
    while (end > 0 && is_blank_char(raw[end - 1])) --end;
    if (raw.substr(end).find('\n') != std::string_view::npos) return raw.substr(0, end);
    if (!raw.empty() && raw.back() == ' ') return raw.substr(0, raw.size() - 1);
    return raw;
}

std::string_view skip_leading(std::string_view s) {
    while (!s.empty() && is_blank_char(s.front())) s.remove_prefix(1);
    return s;
}

// One answer of a block ("=Paris#Right!", "~%-50%Lyon") split into its parts.
struct Piece {
    char marker = '=';
    std::string_view raw;  // after the marker (and a weight)
    std::optional<double> percent;
};

std::optional<double> number(std::string_view s) {
    double value = 0;
    const char* const end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value);
    if (s.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Where the next answer's marker ('=' or '~') stands from `from` on, outside an escape.
std::size_t find_marker(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '=' || s[i] == '~') return i;
    }
    return std::string_view::npos;
}

std::vector<Piece> pieces(std::string_view block) {
    std::vector<Piece> out;
    std::size_t start = find_marker(block, 0);
    while (start != std::string_view::npos) {
        const std::size_t next = find_marker(block, start + 1);
        const std::size_t length = next == std::string_view::npos ? std::string_view::npos : next - start - 1;
        Piece piece{block[start], block.substr(start + 1, length), std::nullopt};
        if (piece.raw.starts_with('%')) {
            const std::size_t close = piece.raw.find('%', 1);
            if (close != std::string_view::npos) {
                piece.percent = number(piece.raw.substr(1, close - 1));
                piece.raw.remove_prefix(close + 1);
            }
        }
        out.push_back(piece);
        start = next;
    }
    return out;
}

// The text of one answer, its feedback cut off, in the question's format unless a mark of its
// own says otherwise.
std::string answer_text(std::string_view raw, Format question_format, std::vector<std::string>& losses) {
    const std::size_t feedback = find_unescaped(raw, "#");
    if (feedback != std::string_view::npos) raw = raw.substr(0, feedback);
    const Marked marked = format_mark(raw);
    const Format format = marked.format.value_or(question_format);
    std::string_view text = answer_end_cut(marked.rest, format);
    if (format != Format::plain) text = skip_leading(text);
    return text_of(text, format, losses);
}

// The parts of a question paragraph, as raw text.
struct Parts {
    std::string name;
    Format format = Format::html;
    std::string_view before;  // the text before the answer block, after the name and the mark
    std::string_view block;   // inside the braces
    std::string_view after;   // after the closing brace
};

class GiftReader {
public:
    explicit GiftReader(std::string_view bytes) : bytes_(bytes) {
        if (bytes_.starts_with("\xEF\xBB\xBF")) bytes_.remove_prefix(3);
    }

    BankRead read() {
        std::uint64_t number = 0;
        std::size_t pos = 0;
        while (pos <= bytes_.size() && !read_.error) {
            const std::size_t end = std::min(bytes_.find('\n', pos), bytes_.size());
            std::string_view line = bytes_.substr(pos, end - pos);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ++number;
            if (trimmed(line).empty()) {
                paragraph_end();
                note_open_ = false;
            } else if (const std::string_view text = skip_leading(line); text.starts_with("//")) {
                comment(text.substr(2));
            } else {
                if (!paragraph_.empty()) paragraph_ += '\n';
                starts_.emplace_back(paragraph_.size(), number);
                paragraph_ += line;
                note_open_ = false;
            }
            pos = end + 1;
        }
        if (!read_.error) paragraph_end();
        return std::move(read_);
    }

private:
    void paragraph_end() {
        if (!paragraph_.empty()) {
            question(paragraph_);
            essay_key_.reset();
        }
        paragraph_.clear();
        starts_.clear();
    }

    // A category line's text: a backslash stands doubled there, as Moodle reads the line.
    static std::string backslashes_undoubled(std::string_view line) {
        std::string out;
        for (std::size_t at = 0; at < line.size(); ++at) {
            out += line[at];
            if (line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '\\') ++at;
        }
        return out;
    }

    // A comment line. The program's own files hold an essay's key in comment lines before it
    // ("// Essay 2 key: ..." and lines that go on from it), where students never see it: it is
    // kept for the essay that follows. Any other comment is dropped, as Moodle drops it.
    void comment(std::string_view text) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        if (const std::optional<std::string_view> key = essay_key_of(text)) {
            essay_key_ = std::string(*key);
            note_open_ = true;
        } else if (note_open_) {
            *essay_key_ += ' ';
            *essay_key_ += text;
        }
    }

    // The key in "Essay N key: KEY", if the line is one.
    static std::optional<std::string_view> essay_key_of(std::string_view line) {
        constexpr std::string_view kHeading = "Essay ";
        if (!line.starts_with(kHeading)) return std::nullopt;
        std::size_t at = kHeading.size();
        const std::size_t digits = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
        constexpr std::string_view kKey = " key: ";
        if (at == digits || line.substr(at, kKey.size()) != kKey) return std::nullopt;
        return line.substr(at + kKey.size());
    }

    std::uint64_t line_at(std::size_t offset) const {
        std::uint64_t line = starts_.empty() ? 0 : starts_.front().second;
        for (const auto& [start, number] : starts_)
            if (start <= offset) line = number;
        return line;
    }

    void fail(std::size_t offset, std::string what) { read_.error = BankError{line_at(offset), std::move(what)}; }

    void question(std::string_view p) {
        std::size_t pos = 0;
        while (pos < p.size() && is_blank_char(p[pos])) ++pos;
        if (p.substr(pos).starts_with("$CATEGORY:")) {
            if (!read_.bank.category)
                read_.bank.category = one_line(backslashes_undoubled(trimmed(p.substr(pos + 10))));
            return;
        }
        Parts parts;
        if (p.substr(pos).starts_with("::")) {
            const std::size_t close = find_unescaped(p, "::", pos + 2);
            if (close == std::string_view::npos) return fail(pos, "'::' without its '::'");
            parts.name = one_line(unescaped(trimmed(p.substr(pos + 2, close - pos - 2))));
            pos = close + 2;
        }
        const std::size_t open = find_unescaped(p, "{", pos);
        const std::size_t first_close = find_unescaped(p, "}", pos);
        if (first_close < open) return fail(first_close, "'}' without its '{'");
        if (open == std::string_view::npos) return;  // a description: no place on paper
        const std::size_t close = find_unescaped(p, "}", open + 1);
        if (close == std::string_view::npos) return fail(open, "'{' without its '}'");
        if (const std::size_t inner = find_unescaped(p, "{", open + 1); inner < close)
            return fail(inner, "'{' inside an answer block");
        if (const std::size_t second = find_unescaped(p, "{", close + 1); second != std::string_view::npos)
            return fail(second, "a second answer block in one question");
        if (const std::size_t stray = find_unescaped(p, "}", close + 1); stray != std::string_view::npos)
            return fail(stray, "'}' without its '{'");
        const Marked marked = format_mark(p.substr(pos, open - pos));
        parts.format = marked.format.value_or(Format::html);
        parts.before = marked.rest;
        if (parts.format != Format::plain) parts.before = skip_leading(parts.before);
        parts.block = p.substr(open + 1, close - open - 1);
        parts.after = p.substr(close + 1);
        BankQuestion made_question = made(parts);
        if (made_question.kind == BankKind::essay && made_question.key.empty() && essay_key_)
            made_question.key = std::move(*essay_key_);
        read_.bank.questions.push_back(std::move(made_question));
    }

    static BankQuestion made(const Parts& parts) {
        BankQuestion q;
        q.text = text_of(before_cut(parts.before), parts.format, q.losses);
        std::string_view block = parts.block;
        if (const std::size_t general = find_unescaped(block, "####"); general != std::string_view::npos) {
            q.key = answer_text(block.substr(general + 4), parts.format, q.losses);
            block = block.substr(0, general);
        }
        classify(q, block, parts.format);
        const std::string_view after = trimmed(parts.after);
        if (!after.empty()) blank_in(q, parts);
        q.name = parts.name.empty() ? std::string(cut_to(q.text, 40)) : parts.name;
        return q;
    }

    // The kind the block makes of the question, as Moodle's reader decides it.
    static void classify(BankQuestion& q, std::string_view block, Format format) {
        const std::string_view inner = trimmed(block);
        if (inner.empty()) {
            q.kind = BankKind::essay;
        } else if (inner.front() == '#') {
            q.kind = BankKind::other;
            q.other_kind = "numerical";
        } else if (find_unescaped(inner, "~") != std::string_view::npos) {
            q.kind = BankKind::multiple_choice;
            q.answers = answers(block, format, q.losses);
        } else if (find_unescaped(inner, "=") != std::string_view::npos &&
                   find_unescaped(inner, "->") != std::string_view::npos) {
            q.kind = BankKind::matching;
            for (const Piece& piece : pieces(block)) q.pairs.push_back(pair(piece.raw, format, q.losses));
        } else if (const auto truth = truth_of(inner)) {
            q.kind = BankKind::true_false;
            q.truth = truth;
        } else {
            q.kind = BankKind::short_answer;
            q.answers = answers(block, format, q.losses);
        }
    }

    static std::vector<BankAnswer> answers(std::string_view block, Format format, std::vector<std::string>& losses) {
        std::vector<BankAnswer> out;
        for (const Piece& piece : pieces(block))
            out.push_back(
                {answer_text(piece.raw, format, losses), piece.percent.value_or(piece.marker == '=' ? 100 : 0)});
        return out;
    }

    static BankPair pair(std::string_view raw, Format format, std::vector<std::string>& losses) {
        const std::size_t arrow = find_unescaped(raw, "->");
        if (arrow == std::string_view::npos) return BankPair{answer_text(raw, format, losses), {}};
        const Marked marked = format_mark(raw.substr(0, arrow));
        const Format statement_format = marked.format.value_or(format);
        std::string_view statement = before_cut(marked.rest);
        if (statement_format != Format::plain) statement = trimmed(statement);
        std::string_view answer = answer_end_cut(raw.substr(arrow + 2), format);
        if (format == Format::plain && answer.starts_with(' ')) answer.remove_prefix(1);
        if (format != Format::plain) answer = trimmed(answer);
        return BankPair{text_of(statement, statement_format, losses), one_line(unescaped(answer))};
    }

    static std::optional<bool> truth_of(std::string_view block) {
        const std::string head = lower(trimmed(block.substr(0, find_unescaped(block, "#"))));
        if (head == "t" || head == "true") return true;
        if (head == "f" || head == "false") return false;
        return std::nullopt;
    }

    // A block in the middle of a text: a blank where it stands, and the text after it.
    static void blank_in(BankQuestion& q, const Parts& parts) {
        q.blank = true;
        std::string_view after = parts.after;
        while (!after.empty() && is_blank_char(after.back())) after.remove_suffix(1);
        const bool spaced = !after.empty() && is_blank_char(after.front());
        std::string text = text_of(parts.format == Format::plain ? after : trimmed(after), parts.format, q.losses);
        if (spaced && parts.format != Format::plain && !text.empty()) text = " " + text;
        q.after_blank = std::move(text);
    }

    std::string_view bytes_;
    std::string paragraph_;
    std::vector<std::pair<std::size_t, std::uint64_t>> starts_;  // where each line of the paragraph starts
    std::optional<std::string> essay_key_;                       // a key in comment lines, for the essay that follows
    bool note_open_ = false;                                     // the comment line before was part of that key
    BankRead read_;
};

}  // namespace

BankRead read_gift(std::string_view bytes) { return GiftReader(bytes).read(); }

}  // namespace exchange
