// The learning-platform exports of any test as data: the fuzz input is cut into texts and small
// numbers that fill a paper (keys that point past their answers included), and both renderings
// must be UTF-8 that keeps its structure: no line break of a user's text in a GIFT paragraph,
// no character in the XML that XML 1.0 cannot hold, and a left-out line for every item written
// nowhere.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "harness/check.hpp"
#include "text/utf8.hpp"

namespace {

using fuzz::require;

// Reads the input from the front: a byte as a small number, or a text up to the next 0x00.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }
    unsigned number(unsigned below) {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(rest_[0]);
        rest_.remove_prefix(1);
        return byte % below;
    }
    std::string text() {
        const std::size_t end = rest_.find('\0');
        std::string out(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return out;
    }
    std::optional<std::string> key() {
        if (number(4) == 0) return std::nullopt;
        return text();
    }
    std::optional<std::size_t> index() {
        const unsigned n = number(8);
        if (n == 7) return std::nullopt;
        return n;
    }

private:
    std::string_view rest_;
};

paper::Paper paper_of(Bytes& in) {
    paper::Paper p;
    if (in.number(2) == 1) p.header = paper::Header{in.text(), in.text(), in.text()};
    if (in.number(2) == 1) p.general_directions = in.text();
    while (!in.empty()) {
        switch (in.number(6)) {
            case 0: {
                if (!p.true_false) p.true_false.emplace().directions = in.text();
                const unsigned key = in.number(3);
                p.true_false->items.push_back({in.text(), key == 2 ? std::nullopt : std::optional<bool>(key == 1)});
                break;
            }
            case 1: {
                if (!p.multiple_choice) p.multiple_choice.emplace().directions = in.text();
                paper::MultipleChoiceQuestion q{in.text(), {}, std::nullopt};
                for (unsigned a = in.number(5); a > 0; --a) q.answers.push_back(in.text());
                q.key = in.index();
                p.multiple_choice->items.push_back(q);
                break;
            }
            case 2: {
                if (!p.matching) p.matching.emplace().directions = in.text();
                paper::MatchingSection s;
                for (unsigned n = in.number(4); n > 0; --n) s.statements.push_back(in.text());
                for (unsigned n = in.number(5); n > 0; --n) s.answers.push_back(in.text());
                for (unsigned n = in.number(5); n > 0; --n) s.keys.push_back(in.index());
                p.matching->points = static_cast<paper::Points>(in.number(40));
                p.matching->items.push_back(s);
                break;
            }
            case 3:
                if (!p.completion) p.completion.emplace().directions = in.text();
                p.completion->items.push_back({in.text(), in.key()});
                break;
            case 4:
                if (!p.short_answer) p.short_answer.emplace().directions = in.text();
                p.short_answer->items.push_back({in.text(), in.key()});
                break;
            default:
                if (!p.essay) p.essay.emplace().directions = in.text();
                p.essay->items.push_back({in.text(), static_cast<std::int16_t>(in.number(9)), in.key()});
                break;
        }
    }
    return p;
}

bool well_formed_utf8(std::string_view bytes) {
    for (const std::string_view character : text::utf8::characters(bytes))
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80) return false;
    return true;
}

// What XML 1.0 cannot hold: the C0 controls other than tab, line feed and carriage return,
// U+FFFE and U+FFFF.
bool holds_only_xml_characters(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return bytes.find("\xEF\xBF\xBE") == std::string_view::npos && bytes.find("\xEF\xBF\xBF") == std::string_view::npos;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(std::string_view(reinterpret_cast<const char*>(data), size));
    const paper::Paper paper = paper_of(in);

    const exchange::Export gift = exchange::render_gift(paper);
    require(well_formed_utf8(gift.bytes), "the GIFT file is not UTF-8");
    require(gift.bytes.find('\r') == std::string::npos, "a carriage return in the GIFT file");
    require(gift.bytes.find("\n\n\n") == std::string::npos, "an empty paragraph in the GIFT file");

    const exchange::Export xml = exchange::render_moodle_xml(paper);
    require(well_formed_utf8(xml.bytes), "the XML file is not UTF-8");
    require(holds_only_xml_characters(xml.bytes), "a character XML cannot hold");
    require(xml.bytes.find('\r') == std::string::npos, "a raw carriage return in the XML file");
    // Only a grade too large for Moodle leaves out of the XML what GIFT, which holds no grades, keeps.
    std::size_t xml_only = 0;
    for (const std::string& line : xml.left_out) xml_only += line.find("its grade") != std::string::npos ? 1 : 0;
    require(xml.left_out.size() - xml_only <= gift.left_out.size(), "the XML left out what GIFT kept");
    return 0;
}
