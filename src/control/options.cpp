#include "control/options.hpp"

#include <getopt.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "console/messages.hpp"
#include "control/paper_size.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

constexpr int kColourOption = 256;     // --color and --colour: no short form
constexpr int kGiftOption = 257;       // --gift: no short form
constexpr int kMoodleXmlOption = 258;  // --moodle-xml: no short form
// The versions' options: no short forms.
constexpr int kVersionsOption = 259;
constexpr int kShuffleOption = 260;
constexpr int kSeedOption = 261;
// The print view's options: no short forms.
constexpr int kHtmlOption = 262;
constexpr int kPaperOption = 263;
constexpr int kLargePrintOption = 264;
constexpr int kImportOption = 265;  // --import: no short form
// The word processor's documents: no short forms.
constexpr int kOdtOption = 266;
constexpr int kDocxOption = 267;
constexpr int kQtiOption = 268;      // --qti: no short form
constexpr int kExplainOption = 269;  // --explain: no short form

const option kLongOptions[] = {
    {"answers", required_argument, nullptr, 'a'},
    {"color", required_argument, nullptr, kColourOption},
    {"explain", required_argument, nullptr, kExplainOption},
    {"colour", required_argument, nullptr, kColourOption},
    {"docx", no_argument, nullptr, kDocxOption},
    {"gift", no_argument, nullptr, kGiftOption},
    {"moodle-xml", no_argument, nullptr, kMoodleXmlOption},
    {"help", no_argument, nullptr, 'h'},
    {"html", no_argument, nullptr, kHtmlOption},
    {"import", required_argument, nullptr, kImportOption},
    {"large-print", no_argument, nullptr, kLargePrintOption},
    {"odt", no_argument, nullptr, kOdtOption},
    {"paper", required_argument, nullptr, kPaperOption},
    {"key", no_argument, nullptr, 'k'},
    {"qti", no_argument, nullptr, kQtiOption},
    {"versions", required_argument, nullptr, kVersionsOption},
    {"shuffle", required_argument, nullptr, kShuffleOption},
    {"seed", required_argument, nullptr, kSeedOption},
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
        case kQtiOption:
        case kHtmlOption:
        case kLargePrintOption:
        case kOdtOption:
        case kDocxOption:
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

// A whole number in plain decimal digits, no sign, no spaces; none when it is more than 64 bits.
// from_chars takes no sign for an unsigned number, nor any space.
std::optional<std::uint64_t> decimal(std::string_view digits) {
    std::uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<paper::Shuffle> shuffle_choice(std::string_view word) {
    if (word == "items") return paper::Shuffle::items;
    if (word == "answers") return paper::Shuffle::answers;
    if (word == "all") return paper::Shuffle::all;
    return std::nullopt;
}

// The versions' options as they are read, in any order: --shuffle and --seed count only with
// --versions.
class VersionsOptions {
public:
    // One of the three options, by its value in kLongOptions, as `name` names it; the usage
    // error when its argument is refused.
    std::optional<std::string> read(int option, std::string_view name, std::string_view argument) {
        if (option == kVersionsOption) {
            const std::optional<std::uint64_t> count = decimal(argument);
            if (!count || *count < 2 || *count > 26) return refusal(argument, name, "a whole number from 2 to 26");
            versions_.count = static_cast<int>(*count);
            return std::nullopt;
        }
        if (option == kShuffleOption) {
            const std::optional<paper::Shuffle> what = shuffle_choice(argument);
            if (!what) return refusal(argument, name, "items, answers or all");
            versions_.shuffle = *what;
        } else {
            const std::optional<std::uint64_t> seed = decimal(argument);
            if (!seed) return refusal(argument, name, "a whole number from 0 to 18446744073709551615");
            versions_.seed = *seed;
        }
        if (first_without_count_.empty()) first_without_count_ = name;
        return std::nullopt;
    }

    // What the options ask for, once all are read.
    std::optional<Settings::Versions> versions() const {
        if (versions_.count == 0) return std::nullopt;
        return versions_;
    }
    // The usage error of --shuffle or --seed without --versions.
    std::optional<std::string> error() const {
        if (versions_.count != 0 || first_without_count_.empty()) return std::nullopt;
        return "option '" + first_without_count_ + "' works only with '--versions'";
    }

private:
    static std::string refusal(std::string_view argument, std::string_view name, std::string_view accepted) {
        return "invalid argument " + quoted(argument) + " for '" + std::string(name) + "' (" + std::string(accepted) +
               ")";
    }

    Settings::Versions versions_;
    std::string first_without_count_;  // the first of --shuffle and --seed, as named
};

}  // namespace

Options parse_options(int argc, char* argv[]) {
    Options options;
    VersionsOptions versions;
    std::string page_option;  // the first of --paper and --large-print, as named: they need a page
    opterr = 0;               // the errors are reported here, in the program's own words
    optind = 0;               // a scan from the start, however often this is called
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
            case kExplainOption:
                if (*optarg == '\0') return refused("option '" + read_option(index, got) + "' needs a file name");
                options.explain_file = optarg;
                break;
            case kImportOption:
                if (*optarg == '\0') return refused("option '" + read_option(index, got) + "' needs a file name");
                options.settings.import_bank = optarg;
                break;
            case 'k': options.settings.key = true; break;
            case kGiftOption: options.settings.gift = true; break;
            case kMoodleXmlOption: options.settings.moodle_xml = true; break;
            case kQtiOption: options.settings.qti = true; break;
            case kColourOption: {
                const std::optional<console::ColourChoice> choice = colour_choice(optarg);
                if (!choice)
                    return refused("invalid argument " + quoted(optarg) + " for '" + read_option(index, got) +
                                   "' (auto, always or never)");
                options.settings.colour = *choice;
                break;
            }
            case kHtmlOption: options.settings.html = true; break;
            case kOdtOption: options.settings.odt = true; break;
            case kDocxOption: options.settings.docx = true; break;
            case kLargePrintOption:
                options.settings.large_print = true;
                if (page_option.empty()) page_option = read_option(index, got);
                break;
            case kPaperOption:
                if (page_option.empty()) page_option = read_option(index, got);
                options.settings.paper_size = paper_size_named(optarg);
                if (!options.settings.paper_size)
                    return refused("invalid argument " + quoted(optarg) + " for '" + read_option(index, got) +
                                   "' (a4 or letter)");
                break;
            case kVersionsOption:
            case kShuffleOption:
            case kSeedOption:
                if (std::optional<std::string> error = versions.read(got, read_option(index, got), optarg))
                    return refused(std::move(*error));
                break;
            case ':': return refused_missing_argument(argv);
            default: return refused_option(argv);
        }
    }
    if (optind < argc) return refused("unexpected argument " + quoted(argv[optind]));
    if (std::optional<std::string> error = versions.error()) return refused(std::move(*error));
    options.settings.versions = versions.versions();
    if (options.explain_file && options.settings.answers_file)
        return refused("option '--explain' cannot be used with '--answers'");
    if (!options.settings.html && !options.settings.odt && !options.settings.docx && !page_option.empty())
        return refused("option '" + page_option + "' works only with '--html', '--odt' or '--docx'");
    return options;
}

}  // namespace control
