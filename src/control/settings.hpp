#pragma once
// What the command line sets for one run. It is read once, before the run begins, and never
// changed during it.
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "layouts/page_options.hpp"
#include "paper/versions.hpp"

namespace control {

struct Settings {
    // When the screen gets colour (see console::ColourChoice). A transcript on anything but a
    // terminal is plain in every case.
    console::ColourChoice colour = console::ColourChoice::automatic;
    // --answers FILE: where the answers of the run are recorded, and replayed from.
    std::optional<std::string> answers_file;
    // --import BANK: the answers after the test file's name come from a question bank (GIFT or
    // Moodle XML).
    std::optional<std::string> import_bank;
    // --key: the key part after the last offer, and the key file beside the test file.
    bool key = false;
    // --gift, --moodle-xml: the test for a learning platform, as NAME.gift and NAME.xml beside
    // the test file.
    bool gift = false;
    bool moodle_xml = false;

    // --html: a print view page beside each text file the run writes, laid out for the paper
    // of --paper (none: the system's) and, with --large-print, in large type.
    bool html = false;
    std::optional<layouts::PaperSize> paper_size;
    bool large_print = false;
    // --versions N, with --shuffle and --seed: shuffled versions of the test, written at the end.
    struct Versions {
        int count = 0;  // 2 to 26
        paper::Shuffle shuffle = paper::Shuffle::all;
        std::optional<std::uint64_t> seed;  // none: one is drawn from the system
    };
    std::optional<Versions> versions;
};

}  // namespace control
