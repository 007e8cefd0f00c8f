// The print view's pages over any texts: the fuzz input, cut at each NUL byte, gives every text
// of a paper in turn (header, directions, items, possible answers, keys), and the texts' lengths
// its counts and keys. Whatever the texts hold, no byte of theirs adds markup (the pages hold as
// many '<' as those of the same paper with every text empty), and the pages are UTF-8 without a
// character an HTML parser refuses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harness/check.hpp"
#include "harness/texts_paper.hpp"
#include "layouts/html_page.hpp"
#include "text/utf8.hpp"

namespace {

using fuzz::paper_of;
using fuzz::require;
using fuzz::Texts;

// The same paper with every text empty.
void empty_texts(paper::Paper& p) {
    p.header = paper::Header{};
    p.general_directions = "";
    const auto clear = [](auto& section) { section->directions.clear(); };
    clear(p.true_false);
    clear(p.multiple_choice);
    clear(p.matching);
    clear(p.completion);
    clear(p.short_answer);
    clear(p.essay);
    for (auto& item : p.true_false->items) item.statement.clear();
    for (auto& item : p.multiple_choice->items) {
        item.question.clear();
        for (auto& answer : item.answers) answer.clear();
    }
    for (auto& section : p.matching->items) {
        for (auto& s : section.statements) s.clear();
        for (auto& a : section.answers) a.clear();
    }
    for (auto& item : p.completion->items) {
        item.statement.clear();
        item.key = "";
    }
    for (auto& item : p.short_answer->items) item.question.clear();
    for (auto& item : p.essay->items) {
        item.question.clear();
        item.key = "";
    }
}

std::size_t tags(std::string_view page) {
    std::size_t n = 0;
    for (const char c : page) n += c == '<' ? 1 : 0;
    return n;
}

void require_html_characters(std::string_view page) {
    for (const std::string_view ch : text::utf8::characters(page)) {
        const auto lead = static_cast<unsigned char>(ch[0]);
        if (ch.size() == 1) {
            require(lead < 0x80, "a byte outside UTF-8 on the page");
            require(lead >= 0x20 || lead == '\n' || lead == '\t' || lead == '\r' || lead == '\f',
                    "a control character on the page");
            require(lead != 0x7F, "DEL on the page");
            continue;
        }
        const char32_t c = text::utf8::decode(ch);
        require(!(c >= 0x80 && c <= 0x9F), "a C1 control on the page");
        require(!(c >= 0xFDD0 && c <= 0xFDEF) && (c & 0xFFFE) != 0xFFFE, "a noncharacter on the page");
    }
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Texts texts(std::string_view(reinterpret_cast<const char*>(data), size));
    paper::Paper paper = paper_of(texts);
    const layouts::PageOptions options{layouts::PaperSize::a4, size % 2 == 1, texts.next()};
    const std::string test = layouts::render_html(paper, options);
    const std::string key = layouts::render_html_key(paper, options);
    require_html_characters(test);
    require_html_characters(key);
    empty_texts(paper);
    const layouts::PageOptions plain{layouts::PaperSize::a4, size % 2 == 1, ""};
    require(tags(test) == tags(layouts::render_html(paper, plain)), "a text added markup to the test's page");
    require(tags(key) == tags(layouts::render_html_key(paper, plain)), "a text added markup to the key's page");
    return 0;
}
