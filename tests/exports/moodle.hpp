#pragma once
// A real Moodle 4.5 as a reader of the exports: the shared tools' Moodle (a source tree, PHP and
// PostgreSQL from Debian, and a script that imports a file through Moodle's own importer as its
// Import page does and prints what Moodle stored as JSON lines). It is found beside the source
// tree in ../shared/tools/moodle, or where ZUFTEST_MOODLE_TOOLS says; where it is absent, or
// cannot be brought up, the tests that need it skip with one line.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace exports {

// Brings Moodle up once for a test suite and stops its database at the end when it was this
// suite that started it.
class MoodleSession {
public:
    MoodleSession();
    ~MoodleSession();
    MoodleSession(const MoodleSession&) = delete;
    MoodleSession& operator=(const MoodleSession&) = delete;

    // Why Moodle cannot be used here, or none when it can.
    const std::optional<std::string>& missing() const { return missing_; }

    struct Import {
        std::optional<nlohmann::json> summary;  // the import itself: import_page, ok, imported...
        std::vector<nlohmann::json> questions;  // one for each question Moodle stored, in order
        std::string error;                      // what went wrong running the importer
    };
    // Imports dir/file_name (.gift or .xml) into a fresh course, grading `probes` (responses
    // split at "|") against every short-answer question.
    Import import(const support::TempDir& dir, std::string_view file_name, std::string_view probes) const;

private:
    std::string tools_;
    std::optional<std::string> missing_;
    bool started_ = false;
};

}  // namespace exports
