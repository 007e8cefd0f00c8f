#pragma once
// The texts that the command line asks for instead of a run.
#include <string_view>

namespace control {

// What --help shows: what the program does, its options, the editing keys, where its files
// go and its exit statuses. Each line ends in a line feed.
std::string_view help_text();

// What --version shows: "zuftest " and the program's version, and a line feed. The version is
// the build's, not the credit text of the title screen.
std::string_view version_text();

}  // namespace control
