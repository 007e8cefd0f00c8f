#include "readers.hpp"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <utility>

#include "support/run_piped.hpp"

namespace exports {
namespace {

constexpr int kReaderTimeoutMs = 20000;

const std::string kToolsDir = std::string(ZUFTEST_SOURCE_DIR) + "/tests/tools";

// The name is pasted unquoted into a shell command, so it must be a plain word such as node. The
// shell is needed because command -v is built into it.
bool on_path(const std::string& program) {
    const support::TempDir dir;
    return support::run_command({"sh", "-c", "command -v " + program}, dir, "").status == 0;
}

// A null stem gives an empty string, not a bare pair of brackets; a missing format or text key
// throws.
std::string stem(const nlohmann::json& text) {
    if (text.is_null()) return "";
    return "[" + text.at("format").get<std::string>() + "]" + text.at("text").get<std::string>();
}

std::string gift_line(const nlohmann::json& q) {
    const std::string type = q.at("type");
    if (type == "Category") return "Category|" + q.at("title").get<std::string>();
    std::string line =
        type + "|" + (q.at("title").is_null() ? "" : q.at("title").get<std::string>()) + "|" + stem(q.at("stem"));
    if (type == "TF") line += q.at("isTrue").get<bool>() ? "|T" : "|F";
    // A Short question whose one correct choice is Paris gets |=Paris added here.
    if (type == "MC" || type == "Short") {
        for (const auto& choice : q.at("choices"))
            line +=
                (choice.at("isCorrect").get<bool>() ? "|=" : "|~") + choice.at("text").at("text").get<std::string>();
    }
    if (type == "Matching") {
        for (const auto& pair : q.at("matchPairs"))
            line += "|" + pair.at("subquestion").at("text").get<std::string>() + " -> " +
                    decode_gift_marks(pair.at("subanswer").get<std::string>());
    }
    if (q.contains("globalFeedback") && !q.at("globalFeedback").is_null())
        line += "|####" + q.at("globalFeedback").at("text").get<std::string>();
    return line;
}

// A Moodle XML file as libxml2 reads it, asked by XPath.
class XmlFile {
public:
    XmlFile(const support::TempDir& dir, std::string_view name)
        : doc_(xmlReadFile(dir.file(name).c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc),
          context_(doc_ ? xmlXPathNewContext(doc_.get()) : nullptr, xmlXPathFreeContext) {}

    bool read() const { return context_ != nullptr; }

    // The string value of a path, as XPath's string() gives it.
    std::string value(const std::string& path) const {
        const Result result = evaluate("string(" + path + ")");
        if (!result || result->stringval == nullptr) return "";
        return reinterpret_cast<const char*>(result->stringval);
    }
    int count(const std::string& path) const {
        const Result result = evaluate("count(" + path + ")");
        return result ? static_cast<int>(result->floatval) : 0;
    }

private:
    using Result = std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)>;

    Result evaluate(const std::string& expression) const {
        if (!context_) return {nullptr, xmlXPathFreeObject};
        return {xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), context_.get()),
                xmlXPathFreeObject};
    }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context_;
};

std::string xml_line(const XmlFile& xml, const std::string& q) {
    const std::string type = xml.value(q + "/@type");
    if (type == "category") return "category|" + xml.value(q + "/category/text");
    std::string line = type + "|" + xml.value(q + "/name/text") + "|" + xml.value(q + "/questiontext/text");
    if (xml.count(q + "/questiontext[@format='plain_text']") != 1) line += "|not plain";
    static constexpr std::pair<const char*, const char*> kFields[] = {
        {"defaultgrade", "grade="},     {"penalty", "penalty="},          {"single", "single="},
        {"shuffleanswers", "shuffle="}, {"responsefieldlines", "lines="}, {"graderinfo/text", "info="}};
    for (const auto& [element, label] : kFields)
        if (xml.count(q + "/" + element) == 1) line += std::string("|") + label + xml.value(q + "/" + element);
    for (int a = 1; a <= xml.count(q + "/answer"); ++a) {
        const std::string answer = q + "/answer[" + std::to_string(a) + "]";
        line += "|" + xml.value(answer + "/text") + ":" + xml.value(answer + "/@fraction");
    }
    for (int s = 1; s <= xml.count(q + "/subquestion"); ++s) {
        const std::string sub = q + "/subquestion[" + std::to_string(s) + "]";
        line += "|" + xml.value(sub + "/text") + " -> " + xml.value(sub + "/answer/text");
    }
    return line;
}

}  // namespace

// gift-pegjs leaves its own escape marks in the text right of "->"; they are undone here.
std::string decode_gift_marks(std::string text) {
    static const std::pair<std::string_view, std::string_view> kMarks[] = {
        {"&&092;", "\\"}, {"&&058;", ":"}, {"&&035;", "#"}, {"&&061;", "="},
        {"&&123;", "{"},  {"&&125;", "}"}, {"&&126;", "~"}, {"&&010", "\n"}};
    for (const auto& [mark, character] : kMarks) {
        // The search goes on after the character just put in, so a decoded character is not
        // scanned again for the same mark: a&&058;b becomes a:b.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + character.size()))
            text.replace(at, mark.size(), character);
    }
    return text;
}

std::string fields(std::initializer_list<std::string_view> each) {
    std::string line;
    // A flag and not a test for an empty line, so that an empty first field still gets its
    // separator: "" and "a" give |a.
    bool first = true;
    for (const std::string_view field : each) {
        if (!first) line += '|';
        line += field;
        first = false;
    }
    return line;
}

std::optional<std::string> gift_reader_missing() {
    if (!on_path("node")) return "node is not installed: scripts/ensure-test-tools.sh installs it as root";
    if (!std::filesystem::exists(kToolsDir + "/node_modules/gift-pegjs/package.json"))
        return "gift-pegjs is not installed in tests/tools: run scripts/ensure-test-tools.sh";
    return std::nullopt;
}

std::optional<std::string> xml_reader_missing() {
    if (!on_path("xmllint")) return "xmllint is not installed: scripts/ensure-packages.sh test installs it as root";
    return std::nullopt;
}

GiftJson read_gift_json(const support::TempDir& dir, std::string_view file_name) {
    GiftJson reading;
    const auto done = support::run_command({"node", kToolsDir + "/gift_to_json.js", std::string(file_name)}, dir, "",
                                           kReaderTimeoutMs);
    if (done.status != 0) {
        reading.error = "gift-pegjs: " + done.err;
        return reading;
    }
    for (auto& question : nlohmann::json::parse(done.out)) reading.questions.push_back(std::move(question));
    return reading;
}

Reading read_gift(const support::TempDir& dir, std::string_view file_name) {
    Reading reading;
    const GiftJson json = read_gift_json(dir, file_name);
    reading.error = json.error;
    for (const auto& question : json.questions) reading.questions.push_back(gift_line(question));
    return reading;
}

Reading read_moodle_xml(const support::TempDir& dir, std::string_view file_name) {
    Reading reading;
    const auto checked =
        support::run_command({"xmllint", "--noout", std::string(file_name)}, dir, "", kReaderTimeoutMs);
    if (checked.status != 0 || !checked.err.empty()) {
        reading.error = "xmllint: " + checked.err;
        return reading;
    }
    const XmlFile xml(dir, file_name);
    if (!xml.read()) reading.error = "libxml2 could not read the file";
    if (xml.count("/quiz") != 1) reading.error = "no quiz element at the top";
    for (int q = 1; q <= xml.count("/quiz/question"); ++q)
        reading.questions.push_back(xml_line(xml, "/quiz/question[" + std::to_string(q) + "]"));
    return reading;
}

}  // namespace exports
