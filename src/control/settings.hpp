#pragma once
// What the command line sets for one run. It is read once, before the run begins, and never
// changed during it.
#include <optional>
#include <string>

namespace control {

// When the screen gets colour: automatic (on a terminal, unless NO_COLOR or TERM say
// otherwise, matched to the terminal's background), always (on a terminal, whatever the
// environment or the background say), never (as with NO_COLOR). A transcript on anything but
// a terminal is plain in every case.
enum class ColourChoice { automatic, always, never };

struct Settings {
    ColourChoice colour = ColourChoice::automatic;
    // --answers FILE: where the answers of the run are recorded, and replayed from.
    std::optional<std::string> answers_file;
};

}  // namespace control
