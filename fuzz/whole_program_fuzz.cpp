// The whole program with every output: the fuzz input's first bytes choose the options (--key,
// --versions with --shuffle and --seed, each document format such as --html with --paper and
// --large-print, each export such as --gift and --moodle-xml), the rest are the answers after
// the test file's name. Once the run ends normally, the same answers are given to the section
// offers (and the key part) in-process, which record the paper they fill; every file of the
// run must then come from that one paper: the test file is the one the recording wrote (and,
// when no answer was refused, the paper's rendering), each planned output is its rendering
// (each version's from a shuffle of it that holds the same items with the same keys), the
// folder holds nothing else, and each export writes or reports as left out every item of it.
// A run that its input ends writes no output.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "control/output_formats.hpp"
#include "control/output_plan.hpp"
#include "directions/directions_file.hpp"
#include "harness/answer_lines.hpp"
#include "harness/check.hpp"
#include "harness/program_runs.hpp"
#include "harness/same_items.hpp"
#include "layouts/render.hpp"
#include "paper/versions.hpp"
#include "support/in_process.hpp"

namespace {

using fuzz::require;

constexpr std::string_view kDirections = directions::kFileName;
constexpr std::string_view kTestFile = "w.txt";
constexpr std::size_t kOptionBytes = 4;

struct Session {
    fuzz::ProgramRuns runs;

    Session() {
        // In the empty folder a first run writes the defaults, which every later run reads.
        require(runs.run({}).status == 1, "a first run without answers does not end for its input");
        require(runs.folder().exists(kDirections), "a first run wrote no directions file");
    }
};

// The options of the first bytes: key, versions and the page in the first, shuffle and seed
// in the second, a document format for each bit of the third, an export for each of the fourth.
control::Settings options_of(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
    control::Settings settings;
    settings.key = (byte(0) & 1U) != 0;
    settings.large_print = (byte(0) & 2U) != 0;
    settings.paper_size = (byte(0) & 4U) != 0 ? layouts::PaperSize::letter : layouts::PaperSize::a4;
    if (const unsigned count = (byte(0) >> 3U) % 4; count != 0) {
        control::Settings::Versions versions;
        versions.count = count == 3 ? 5 : static_cast<int>(count) + 1;
        versions.shuffle = static_cast<paper::Shuffle>(byte(1) % 3);
        versions.seed = std::uint64_t{byte(1)} * 0x9E3779B97F4A7C15U;
        settings.versions = versions;
    }
    unsigned bit = 0;
    for (const control::DocumentFormat& format : control::document_formats())
        settings.*format.option = (byte(2) >> (bit++ % 8)) & 1U;
    bit = 0;
    for (const control::ExportFormat& format : control::export_formats())
        settings.*format.option = (byte(3) >> (bit++ % 8)) & 1U;
    return settings;
}

std::size_t items_in(const paper::Paper& paper) {
    std::size_t items = 0;
    paper::for_each_section(paper, [&](const auto& section) { items += section.items.size(); });
    return items;
}

// The questions of a GIFT file: its paragraphs that end in an answer block ("}" not behind a
// backslash, then "." for a missing word), the category line and the comments (an essay's
// key, as typed) aside.
std::size_t gift_questions(std::string_view file) {
    std::size_t questions = 0;
    for (std::size_t at = 0; at < file.size();) {
        std::size_t end = file.find("\n\n", at);
        if (end == std::string_view::npos) end = file.size();
        std::string_view paragraph = file.substr(at, end - at);
        at = end + 2;
        if (paragraph.starts_with("$CATEGORY: ") || paragraph.starts_with("//")) continue;
        if (paragraph.ends_with('\n')) paragraph.remove_suffix(1);
        if (paragraph.ends_with('.')) paragraph.remove_suffix(1);
        if (!paragraph.ends_with('}')) continue;
        std::size_t backslashes = 0;
        for (std::size_t i = paragraph.size() - 1; i > 0 && paragraph[i - 1] == '\\'; --i) ++backslashes;
        if (backslashes % 2 == 0) ++questions;
    }
    return questions;
}

std::size_t count_of(std::string_view file, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = file.find(what); at != std::string_view::npos; at = file.find(what, at + what.size()))
        ++count;
    return count;
}

// The questions of a Moodle XML file: every <question> but the category and the descriptions,
// each an element at the start of a line. A typed text holds no line break, so none of it
// begins a line there, whatever it holds.
std::size_t xml_questions(std::string_view file) {
    const std::string element = "\n  <question type=\"";
    return count_of(file, element) - count_of(file, element + "category\"") - count_of(file, element + "description\"");
}

// The lines of standard error about the file `name`: what an export left out.
std::vector<std::string_view> reports_on(std::string_view errors, std::string_view name) {
    const std::string start = "zuftest: " + std::string(name) + ": ";
    std::vector<std::string_view> reports;
    for (std::size_t at = 0; at < errors.size();) {
        std::size_t end = errors.find('\n', at);
        if (end == std::string_view::npos) end = errors.size();
        const std::string_view line = errors.substr(at, end - at);
        if (line.starts_with(start)) reports.push_back(line);
        at = end + 1;
    }
    return reports;
}

// Those that report an item left out whole (not only its key).
std::size_t left_out_items(std::string_view errors, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::count_if(reports_on(errors, name), [](std::string_view line) {
        return line.find(" left out:") != std::string_view::npos;
    }));
}

std::size_t entries_in(const std::string& folder) {
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    return entries;
}

// What the file of `output` must hold, from the paper it shows.
std::string expected_bytes(const control::PlannedOutput& output, const paper::Paper& shown,
                           const layouts::PageOptions& pages) {
    if (const auto* exported = std::get_if<const control::ExportFormat*>(&output.form))
        return (*exported)->render(shown, pages.file_name).bytes;
    if (const auto* document = std::get_if<const control::DocumentFormat*>(&output.form))
        return output.key ? (*document)->render_key(shown, pages) : (*document)->render_test(shown, pages);
    return output.key ? layouts::render_key(shown) : layouts::render_test(shown);
}

// Every item of the paper is in the export or on a line of standard error.
void check_export_items(const control::PlannedOutput& output, const std::string& file, const paper::Paper& paper,
                        const fuzz::RunResult& result) {
    const auto* exported = std::get_if<const control::ExportFormat*>(&output.form);
    if (exported == nullptr) return;
    std::size_t written = 0;
    if ((*exported)->extension == "gift")
        written = gift_questions(file);
    else if ((*exported)->extension == "xml")
        written = xml_questions(file);
    else
        return;  // a format whose questions this target does not count
    if (written + left_out_items(result.errors, output.name) != items_in(paper))
        fuzz::fail("the items of " + output.name + " and its left-out lines are not the paper's items");
}

void check_outputs(const Session& session, const control::Settings& settings, const paper::Paper& recorded,
                   const fuzz::RunResult& result) {
    const support::TempDir& folder = session.runs.folder();
    paper::Paper typed = recorded;
    std::vector<paper::Paper> versions;
    if (settings.versions) {
        typed.seed = settings.versions->seed;
        versions = paper::make_versions(typed, settings.versions->count, settings.versions->shuffle, *typed.seed);
        for (const paper::Paper& version : versions) fuzz::check_same_items(recorded, version);
    }
    const layouts::PageOptions pages{*settings.paper_size, settings.large_print, std::string(kTestFile)};
    bool left_out = false;
    for (const control::PlannedOutput& output : control::plan_outputs(kTestFile, settings)) {
        if (!folder.exists(output.name)) fuzz::fail("the planned output " + output.name + " was not written");
        const std::string file = folder.read(output.name);
        const paper::Paper& shown = output.version ? versions.at(static_cast<std::size_t>(*output.version)) : typed;
        if (file != expected_bytes(output, shown, pages))
            fuzz::fail(output.name + " is not rendered from the paper the dialogue recorded");
        check_export_items(output, file, typed, result);
        left_out = left_out || !reports_on(result.errors, output.name).empty();
    }
    require(result.status == (left_out ? 3 : 0), "the status does not say whether an export left an item out");
}

void check_run(const Session& session, const control::Settings& settings, std::string_view answers,
               const fuzz::RunResult& result) {
    const support::TempDir& folder = session.runs.folder();
    if (result.status == 1) {
        for (const control::PlannedOutput& output : control::plan_outputs(kTestFile, settings))
            if (folder.exists(output.name)) fuzz::fail("a run the input ended wrote " + output.name);
        return;
    }
    if (result.status != 0 && result.status != 3) return;  // the automatic stop: a full file system, say
    require(folder.exists(kTestFile), "a run that ended normally made no test file");
    // The directions file, the test file and the planned outputs.
    require(entries_in(folder.path()) == 2 + control::plan_outputs(kTestFile, settings).size(),
            "the folder holds files the plan does not name");

    // The same answers, after the name, through the section offers and the key part.
    const support::CollectedTest recorded = support::collect_test(folder.path(), answers, settings.key);
    require(!recorded.input_ended, "the run ended normally, and its answers do not finish the recording");
    require(folder.read(kTestFile) == recorded.test_file, "the run's test file is not the recording's");
    // An answer asked again can leave lines of its own in the test file (the blank line before
    // a repeated continuation question of multiple choice, say), which the paper does not hold:
    // only a run that refused nothing writes the very bytes the paper renders to.
    if (recorded.errors.empty())
        require(layouts::render_test(recorded.paper) == recorded.test_file,
                "the test file is not the rendering of the paper the dialogue recorded");
    check_outputs(session, settings, recorded.paper, result);
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view options = input.substr(0, kOptionBytes);
    const std::string_view answers = input.substr(options.size());
    // Essay lines ask for the most bytes, in every version and document: a smaller cap here.
    if (fuzz::largest_asked(answers) > fuzz::kMostAsked / 10) return -1;

    fuzz::RunSettings run;
    run.options = options_of(options);
    const fuzz::RunResult result = session.runs.run(std::string(kTestFile) + '\n' + std::string(answers), run);
    fuzz::check_ending(result);
    check_run(session, run.options, answers, result);
    session.runs.folder().clear_except(kDirections);
    return 0;
}
