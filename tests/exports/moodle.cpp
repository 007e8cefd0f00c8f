#include "moodle.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/run_piped.hpp"

namespace exports {
namespace {

constexpr int kSetUpTimeoutMs = 240000;  // packages and a first install take about a minute
constexpr int kImportTimeoutMs = 60000;

std::string tools_folder() {
    if (const char* set = std::getenv("ZUFTEST_MOODLE_TOOLS"); set != nullptr && *set != '\0') return set;
    return std::string(ZUFTEST_SOURCE_DIR) + "/../shared/tools/moodle";
}

std::string last_line(const std::string& text) {
    std::string line;
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);)
        if (!each.empty()) line = each;
    return line;
}

}  // namespace

MoodleSession::MoodleSession() : tools_(tools_folder()) {
    if (!std::filesystem::exists(tools_ + "/import.sh")) {
        missing_ = "no Moodle in " + tools_ + " (set ZUFTEST_MOODLE_TOOLS to the folder of its import.sh)";
        return;
    }
    const support::TempDir dir;
    const bool running = support::run_command({tools_ + "/setup.sh", "status"}, dir, "").status == 0;
    const auto set_up = support::run_command({tools_ + "/setup.sh"}, dir, "", kSetUpTimeoutMs);
    if (set_up.status != 0) {
        missing_ = "Moodle could not be set up: " + last_line(set_up.err + set_up.out);
        return;
    }
    started_ = !running;
}

MoodleSession::~MoodleSession() {
    if (!started_) return;
    const support::TempDir dir;
    support::run_command({tools_ + "/setup.sh", "stop"}, dir, "", kImportTimeoutMs);
}

MoodleSession::Import MoodleSession::import(const support::TempDir& dir, std::string_view file_name,
                                            std::string_view probes) const {
    Import result;
    const auto done = support::run_command(
        {tools_ + "/import.sh", std::string(file_name), "--probe=" + std::string(probes)}, dir, "", kImportTimeoutMs);
    if (done.status != 0) {
        result.error = "import.sh exited with " + std::to_string(done.status) + ": " + last_line(done.err);
        return result;
    }
    std::istringstream lines(done.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        nlohmann::json each = nlohmann::json::parse(line, nullptr, false);
        if (each.is_discarded()) {
            result.error = "not JSON: " + line;
        } else if (each.value("kind", "") == "import") {
            result.summary = std::move(each);
        } else if (each.value("kind", "") == "question") {
            result.questions.push_back(std::move(each));
        }
    }
    return result;
}

}  // namespace exports
