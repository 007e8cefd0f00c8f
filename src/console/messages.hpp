#pragma once
// The program's own lines on standard error and the status of a usage error, each worded here
// once. Names and other bytes the user gave are shown safely (text/safe_text.hpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "console/io_error.hpp"

namespace console {

// The status of a usage error, found before anything is shown.
inline constexpr int kUsageErrorStatus = 2;

// What follows a usage error on a line of its own.
inline constexpr std::string_view kUsageHint = "Try 'zuftest --help'.";

inline constexpr std::string_view kInputEnded = "the input ended before the test was finished";

// "zuftest: " and `what`: every line the program writes on standard error starts so.
std::string message(std::string_view what);

// "zuftest: cannot open 'bio.ans': Permission denied": what was tried, on which file, and why
// it failed.
std::string file_message(std::string_view action, std::string_view name, std::string_view reason);

// "zuftest: bio.ans line 57: 'Statement num' was cut short when a run was stopped; asked
// again": the answers file's last line, which a killed run left cut short and which is not
// replayed.
std::string torn_line_message(std::string_view answers_file, std::uint64_t line, std::string_view fragment);

// The same for an input/output failure, with the system's reason or what was left unwritten.
std::string io_error_message(const IoError& error);

}  // namespace console
