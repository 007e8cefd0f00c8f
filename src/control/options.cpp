#include "control/options.hpp"

#include <getopt.h>

#include <string_view>

#include "console/messages.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

constexpr int kColourOption = 256;     // --color and --colour: no short form
constexpr int kGiftOption = 257;       // --gift: no short form
constexpr int kMoodleXmlOption = 258;  // --moodle-xml: no short form

const option kLongOptions[] = {
    {"answers", required_argument, nullptr, 'a'},
    {"color", required_argument, nullptr, kColourOption},
    {"colour", required_argument, nullptr, kColourOption},
    {"gift", no_argument, nullptr, kGiftOption},
    {"moodle-xml", no_argument, nullptr, kMoodleXmlOption},
    {"help", no_argument, nullptr, 'h'},
    {"key", no_argument, nullptr, 'k'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// The leading ':' has a missing argument reported apart from an unknown option.
constexpr char kShortOptions[] = ":a:hkV";

// The bytes in quotes, shown safely.
std::string quoted(std::string_view bytes) {
    std::string out = "'";
    text::append_safe(bytes, out);
    out += '\'';
    return out;
}

Options refused(std::string_view line) {
    Options options;
    options.usage_error = console::message(line);
    return options;
}

// A long option as it was given, without the argument after its '='. getopt_long has stepped
// past it, so it is the element before optind.
std::string_view given_long_option(char* const argv[]) {
    const std::string_view element = argv[optind - 1];
    return element.substr(0, element.find('='));
}

std::string short_option(int letter) { return std::string{'-', static_cast<char>(letter)}; }

// The name of an option that was read: its long name when it was given as one (getopt_long
// then sets `index`), else its letter.
std::string read_option(int index, int letter) {
    return index >= 0 ? std::string("--") + kLongOptions[index].name : short_option(letter);
}

// An unknown option, or a known long one given an argument it does not take. getopt_long
// leaves optopt at 0 for an unknown long option and at the option's value for the other; an
// unknown short option leaves its letter, never one of the options'.
Options refused_option(char* const argv[]) {
    switch (optopt) {
        case 0: return refused("unknown option " + quoted(given_long_option(argv)));
        case 'h':
        case 'k':
        case kGiftOption:
        case kMoodleXmlOption:
        case 'V': return refused("option " + quoted(given_long_option(argv)) + " takes no argument");
        default: return refused("unknown option " + quoted(short_option(optopt)));
    }
}

// An option at the end of the line whose argument is missing.
Options refused_missing_argument(char* const argv[]) {
    const std::string_view element = argv[optind - 1];
    const std::string name = element.starts_with("--") ? std::string(given_long_option(argv)) : short_option(optopt);
    return refused("option " + quoted(name) + " needs an argument");
}

std::optional<console::ColourChoice> colour_choice(std::string_view word) {
    if (word == "auto") return console::ColourChoice::automatic;
    if (word == "always") return console::ColourChoice::always;
    if (word == "never") return console::ColourChoice::never;
    return std::nullopt;
}

}  // namespace

Options parse_options(int argc, char* argv[]) {
    Options options;
    opterr = 0;  // the errors are reported here, in the program's own words
    optind = 0;  // a scan from the start, however often this is called
    for (;;) {
        int index = -1;
        const int got = getopt_long(argc, argv, kShortOptions, kLongOptions, &index);
        if (got == -1) break;
        switch (got) {
            case 'h': options.help = true; return options;
            case 'V': options.version = true; return options;
            case 'a':
                if (*optarg == '\0') return refused("option '" + read_option(index, got) + "' needs a file name");
                options.settings.answers_file = optarg;
                break;
            case 'k': options.settings.key = true; break;
            case kGiftOption: options.settings.gift = true; break;
            case kMoodleXmlOption: options.settings.moodle_xml = true; break;
            case kColourOption: {
                const std::optional<console::ColourChoice> choice = colour_choice(optarg);
                if (!choice)
                    return refused("invalid argument " + quoted(optarg) + " for '" + read_option(index, got) +
                                   "' (auto, always or never)");
                options.settings.colour = *choice;
                break;
            }
            case ':': return refused_missing_argument(argv);
            default: return refused_option(argv);
        }
    }
    if (optind < argc) return refused("unexpected argument " + quoted(argv[optind]));
    return options;
}

}  // namespace control
