#include "exchange/moodle_xml_reader.hpp"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <string>
#include <utility>

#include "exchange/html_plain.hpp"
#include "layouts/item_layout.hpp"

namespace exchange {
namespace {

// What the parse met that the document cannot be read for: the first fault, or an entity.
struct ParseWatch {
    std::optional<BankError> error;
};

void note_entity(void* context, const xmlChar* /*name*/, int /*type*/, const xmlChar* /*public_id*/,
                 const xmlChar* /*system_id*/, xmlChar* /*content*/) {
    auto* const parser = static_cast<xmlParserCtxtPtr>(context);
    auto* const watch = static_cast<ParseWatch*>(parser->_private);
    if (!watch->error) {
        const int line = xmlSAX2GetLineNumber(parser);
        watch->error = BankError{static_cast<std::uint64_t>(line > 0 ? line : 0),
                                 "an entity declared, which a question bank never needs: not read"};
    }
    xmlStopParser(parser);
}

// The first fault libxml2 reports, kept instead of printed.
void note_error(void* data, xmlError* error) {
    auto* const watch = static_cast<ParseWatch*>(data);
    if (watch->error || error == nullptr || error->level < XML_ERR_ERROR) return;
    std::string what = error->message != nullptr ? error->message : "not well-formed XML";
    while (!what.empty() && (what.back() == '\n' || what.back() == ' ')) what.pop_back();
    watch->error = BankError{static_cast<std::uint64_t>(error->line > 0 ? error->line : 0), std::move(what)};
}

struct ContextFree {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};
struct DocumentFree {
    void operator()(xmlDocPtr document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

std::string_view name_of(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool is_element(const xmlNode* node, std::string_view name) {
    return node->type == XML_ELEMENT_NODE && name_of(node) == name;
}

const xmlNode* child(const xmlNode* node, std::string_view name) {
    if (node == nullptr) return nullptr;
    for (const xmlNode* c = node->children; c != nullptr; c = c->next)
        if (is_element(c, name)) return c;
    return nullptr;
}

std::string content(const xmlNode* node) {
    if (node == nullptr) return {};
    xmlChar* const bytes = xmlNodeGetContent(node);
    if (bytes == nullptr) return {};
    std::string out(reinterpret_cast<const char*>(bytes));
    xmlFree(bytes);
    return out;
}

std::string attribute(const xmlNode* node, const char* name) {
    if (node == nullptr) return {};
    xmlChar* const value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<double> number(std::string_view s) {
    s = trimmed(s);
    double value = 0;
    const char* const end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value);
    if (s.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The <text> of an element, made plain by the element's format (HTML when it names none).
std::string text_of(const xmlNode* element, std::vector<std::string>& losses, const char* fallback = "html") {
    std::string format = attribute(element, "format");
    if (format.empty()) format = fallback;
    const std::string text = content(child(element, "text"));
    if (format == "plain_text") return one_line(text);
    if (format == "markdown") return one_line(trimmed(text));
    PlainText plain = plain_from_html(text);
    for (const auto& [lost, what] : {std::pair{plain.picture, "a picture left out of its text"},
                                     std::pair{plain.link, "a link left out of its text"}})
        if (lost && std::find(losses.begin(), losses.end(), what) == losses.end()) losses.emplace_back(what);
    return plain.text;
}

// What a type the paper has no kind for is called in a report.
std::string other_kind(std::string_view type) {
    if (type == "multianswer") return "cloze";
    if (type.starts_with("dd") || type == "gapselect") return "drag-and-drop";
    if (type.starts_with("calculated")) return "calculated";
    if (type == "random" || type == "randomsamatch") return "random";
    return std::string(type);
}

// A short-answer question whose text shows a blank is a completion statement: the text before
// the blank and after it. The blank is the program's own completion blank at the end of the
// text, else the first run of three or more underscores.
void blank_shown(BankQuestion& q) {
    if (q.text.ends_with(layouts::kCompletionBlank)) {
        q.blank = true;
        q.text.resize(q.text.size() - layouts::kCompletionBlank.size());
        return;
    }
    const std::size_t start = q.text.find("___");
    if (start == std::string::npos) return;
    const std::size_t end = std::min(q.text.find_first_not_of('_', start), q.text.size());
    q.blank = true;
    q.after_blank = q.text.substr(end);
    q.text.resize(start > 0 && q.text[start - 1] == ' ' ? start - 1 : start);
}

BankQuestion question_of(const xmlNode* node, std::string_view type) {
    BankQuestion q;
    q.name = one_line(trimmed(content(child(child(node, "name"), "text"))));
    const xmlNode* const text = child(node, "questiontext");
    q.text = text_of(text, q.losses);
    if (const auto grade = number(content(child(node, "defaultgrade")))) q.grade = grade;
    for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
        if (is_element(c, "answer")) {
            q.answers.push_back({text_of(c, q.losses), number(attribute(c, "fraction")).value_or(0)});
        } else if (is_element(c, "subquestion")) {
            q.pairs.push_back({text_of(c, q.losses), one_line(content(child(child(c, "answer"), "text")))});
        }
    }
    if (type == "truefalse") {
        q.kind = BankKind::true_false;
        for (const BankAnswer& answer : q.answers) {
            const std::string_view said = trimmed(answer.text);
            if (said == "true" && answer.percent >= 100) q.truth = true;
            if (said == "false" && answer.percent >= 100) q.truth = false;
        }
        q.answers.clear();
    } else if (type == "multichoice") {
        q.kind = BankKind::multiple_choice;
    } else if (type == "matching" || type == "match") {
        q.kind = BankKind::matching;
    } else if (type == "shortanswer") {
        q.kind = BankKind::short_answer;
        blank_shown(q);
    } else if (type == "essay") {
        q.kind = BankKind::essay;
        if (const auto lines = number(content(child(node, "responsefieldlines"))))
            if (*lines >= INT_MIN && *lines <= INT_MAX) q.lines = static_cast<int>(*lines);
        q.key = text_of(child(node, "graderinfo"), q.losses);
        if (q.key.empty()) q.key = text_of(child(node, "generalfeedback"), q.losses);
        q.answers.clear();
    } else {
        q.kind = BankKind::other;
        q.other_kind = other_kind(type);
    }
    if (q.name.empty()) q.name = std::string(cut_to(q.text, 40));
    return q;
}

BankRead questions_of(const xmlNode* root) {
    BankRead read;
    if (root == nullptr || !is_element(root, "quiz")) {
        read.error =
            BankError{root != nullptr ? static_cast<std::uint64_t>(xmlGetLineNo(root)) : 1, "the root is no <quiz>"};
        return read;
    }
    for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
        if (!is_element(node, "question")) continue;
        const std::string type = attribute(node, "type");
        if (type == "category") {
            if (!read.bank.category)
                read.bank.category = one_line(trimmed(content(child(child(node, "category"), "text"))));
        } else if (type != "description") {
            read.bank.questions.push_back(question_of(node, type));
        }
    }
    return read;
}

}  // namespace

bool looks_like_xml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    bytes.remove_prefix(first);
    return bytes.starts_with("<?xml") || bytes.starts_with("<quiz") || bytes.starts_with("<!DOCTYPE");
}

BankRead read_moodle_xml(std::string_view bytes) {
    BankRead read;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        read.error = BankError{0, "too large for an XML file"};
        return read;
    }
    ParseWatch watch;
    const std::unique_ptr<xmlParserCtxt, ContextFree> parser(
        xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size())));
    if (!parser) {
        read.error = BankError{0, "no memory to read it"};
        return read;
    }
    // No network, no entity substituted, no DTD loaded; the faults are kept, not printed.
    xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    parser->_private = &watch;
    parser->sax->entityDecl = note_entity;
    parser->sax->error = nullptr;
    parser->sax->warning = nullptr;
    xmlSetStructuredErrorFunc(&watch, note_error);
    xmlParseDocument(parser.get());
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const Document document(parser->myDoc);
    parser->myDoc = nullptr;
    if (!watch.error && parser->wellFormed == 0) watch.error = BankError{0, "not well-formed XML"};
    if (watch.error) {
        read.error = std::move(watch.error);
        return read;
    }
    return questions_of(xmlDocGetRootElement(document.get()));
}

}  // namespace exchange
