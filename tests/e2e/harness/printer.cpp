#include "printer.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "support/run_piped.hpp"

namespace e2e {
namespace {

// The limit for one tool run, not for a whole print and read.
constexpr int kToolTimeoutMs = 60000;
// Debian's own interpreter, which python3-html5lib installs for (not whichever is first in PATH).
constexpr const char* kPython = "/usr/bin/python3";

std::optional<std::string> in_path(std::string_view program) {
    const char* path = std::getenv("PATH");
    // An unset PATH falls back to the two usual folders.
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH stands for the current folder, as in a shell: "/bin::/usr/bin"
        // also searches ".".
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + std::string(program);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> browser() {
    // The order is a preference: the headless build is taken when both are installed.
    for (const char* name : {"chromium-headless-shell", "chromium"})
        if (auto found = in_path(name)) return found;
    return std::nullopt;
}

// For tools whose failure leaves nothing to test: any status but 0 throws, with the tool's error
// output in the message.
support::Finished run_tool(const support::TempDir& dir, const std::vector<std::string>& command) {
    support::Finished done = support::run_command(command, dir, "", kToolTimeoutMs);
    if (done.status != 0)
        throw std::runtime_error(command[0] + " failed (" + std::to_string(done.status) + "): " + done.err);
    return done;
}

// Takes digits and points only, so width="612.0" gives 612, while a missing or a negative value
// throws.
double attribute(const std::string& element, const std::string& name) {
    const std::regex pattern(name + "=\"([0-9.]+)\"");
    std::smatch match;
    if (!std::regex_search(element, match, pattern)) throw std::runtime_error("no " + name + " in " + element);
    return std::stod(match[1]);
}

std::string unescape(std::string text) {
    // The ampersand comes last. Were it first, "&amp;lt;" would turn into "&lt;" and then wrongly
    // into "<".
    for (const auto& [entity, ch] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        // The search goes on behind the character just put in, so a new "&" is not read again:
        // "&amp;amp;" ends as "&amp;".
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + ch.size()))
            text.replace(at, entity.size(), ch);
    }
    return text;
}

// The pages and their words, from `pdftotext -bbox` output.
std::vector<PrintedPage> pages_of(const std::string& bbox) {
    std::vector<PrintedPage> pages;
    const std::regex element(R"(<page [^>]*>|<word [^>]*>[^<]*</word>)");
    // Matches come in document order, so each word belongs to the page opened last; a word before
    // the first page is dropped.
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), element); it != std::sregex_iterator(); ++it) {
        const std::string e = it->str();
        if (e.starts_with("<page")) {
            pages.push_back({attribute(e, "width"), attribute(e, "height"), {}, {}});
        } else if (!pages.empty()) {
            // The word lies between the first ">" and the closing tag, whose length is the 7
            // below. In "<word a>Hi</word>", 17 characters long with ">" at 7, that leaves 17 - 7
            // - 1 - 7 = 2 characters.
            const std::size_t open_end = e.find('>');
            pages.back().words.push_back({unescape(e.substr(open_end + 1, e.size() - open_end - 1 - 7)),
                                          attribute(e, "xMin"), attribute(e, "yMin"), attribute(e, "xMax"),
                                          attribute(e, "yMax")});
        }
    }
    return pages;
}

std::string title_of(const std::string& info) {
    std::smatch match;
    // The label must begin a line, so a longer label that ends in "Title:" is not taken. Without a
    // title the result is empty.
    if (!std::regex_search(info, match, std::regex("(^|\n)Title: *([^\n]*)"))) return {};
    return match[2];
}

// The fonts whose "emb" column says no, from pdffonts' table.
std::vector<std::string> unembedded(const std::string& table) {
    std::vector<std::string> fonts;
    std::stringstream lines(table);
    std::string line;
    int row = 0;
    while (std::getline(lines, line)) {
        if (++row <= 2) continue;  // the heading and its rule
        std::stringstream fields(line);
        // The fields are counted from the end because a font type may contain a blank: "F CID
        // TrueType Identity-H yes yes yes 12 0" has nine words, and the fifth from the end is the
        // first "yes".
        std::vector<std::string> words;
        for (std::string w; fields >> w;) words.push_back(w);
        // name ... emb sub uni object generation: emb is the fifth field from the end.
        if (words.size() >= 6 && words[words.size() - 5] != "yes") fonts.push_back(words[0]);
    }
    return fonts;
}

}  // namespace

// Gathers all that is missing into one message instead of stopping at the first gap; nothing
// missing gives no value.
std::optional<std::string> missing_print_tools() {
    std::string missing;
    if (!browser()) missing += " headless Chromium (chromium-headless-shell or chromium);";
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (!in_path(tool)) missing += std::string(" ") + tool + " (poppler-utils);";
    if (::access(kPython, X_OK) != 0 ||
        support::run_command({kPython, "-c", "import html5lib"}, support::TempDir(), "", kToolTimeoutMs).status != 0)
        missing += " html5lib for /usr/bin/python3 (python3-html5lib);";
    if (missing.empty()) return std::nullopt;
    return "not installed:" + missing + " scripts/ensure-packages.sh test installs them";
}

std::string strict_html_errors(const support::TempDir& dir, std::string_view html_name) {
    // In strict mode the parser raises at the first error, so at most one is reported for each
    // call.
    const std::string script =
        "import sys, html5lib\n"
        "try:\n"
        "    html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb'), transport_encoding='utf-8')\n"
        "except Exception as e:\n"
        "    print(repr(e)); sys.exit(1)\n";
    // Does not go through run_tool, since a failing status is the answer wanted here and must not
    // throw.
    const support::Finished done =
        support::run_command({kPython, "-c", script, dir.file(html_name)}, dir, "", kToolTimeoutMs);
    // Both streams are returned, because an error that stops Python before the try block shows
    // only on the error output.
    return done.status == 0 ? std::string() : done.out + done.err;
}

void print_to_pdf(const support::TempDir& dir, std::string_view html_name, std::string_view pdf_name) {
    std::vector<std::string> command = {*browser(),
                                        "--headless",
                                        "--disable-gpu",
                                        "--no-pdf-header-footer",
                                        "--user-data-dir=" + dir.file("browser-profile"),
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-extensions",
                                        "--disable-sync",
                                        "--no-first-run",
                                        "--no-default-browser-check",
                                        "--print-to-pdf=" + dir.file(pdf_name),
                                        "file://" + dir.file(html_name)};
    // Goes in right after the program's name, ahead of the other options.
    if (::geteuid() == 0) command.insert(command.begin() + 1, "--no-sandbox");  // root has no sandbox
    run_tool(dir, command);
    // A status of 0 does not prove that a file was written, so its presence is checked too.
    if (!dir.exists(pdf_name)) throw std::runtime_error("the browser wrote no " + std::string(pdf_name));
}

Printed read_pdf(const support::TempDir& dir, std::string_view pdf_name) {
    const std::string pdf = dir.file(pdf_name);
    Printed printed;
    printed.pages = pages_of(run_tool(dir, {"pdftotext", "-bbox", pdf, "-"}).out);
    // The tools count pages from 1 and the vector from 0, so the text of page 1 goes to pages[0].
    // Each page needs a run of its own to keep its layout text apart.
    for (std::size_t page = 1; page <= printed.pages.size(); ++page) {
        const std::string n = std::to_string(page);
        printed.pages[page - 1].text = run_tool(dir, {"pdftotext", "-layout", "-f", n, "-l", n, pdf, "-"}).out;
    }
    printed.title = title_of(run_tool(dir, {"pdfinfo", pdf}).out);
    printed.unembedded_fonts = unembedded(run_tool(dir, {"pdffonts", pdf}).out);
    return printed;
}

std::string words(const std::string& prefix, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? " " : "") + prefix + "w" + std::to_string(i);
    return text;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

}  // namespace e2e
