#include "console/console.hpp"

#include <chrono>

namespace console {
namespace {

// How long after the question a terminal's background answer is still taken (before the
// user's first key): long enough for a terminal at the far end of a slow link.
constexpr std::chrono::seconds kBackgroundAnswerTime{1};

Palette palette_for(const ConsoleSettings& settings) {
    switch (settings.colour) {
        case ColourChoice::never: return Palette::none;
        case ColourChoice::always: return Palette::standard;
        case ColourChoice::automatic: break;
    }
    if (settings.no_color) return Palette::none;
    return settings.background == editor::Background::light ? Palette::light_background : Palette::standard;
}

Look look_for(const ConsoleSettings& settings) { return Look{!settings.dumb, palette_for(settings)}; }

}  // namespace

Console::Console(Streams streams, const ConsoleSettings& settings)
    : settings_(settings),
      terminal_(streams),
      screen_(terminal_, look_for(settings)),
      screen_listed_(hand_overs_, screen_, HandOvers::Order::screen),
      error_output_(terminal_, screen_),
      keyboard_(terminal_, screen_, hand_overs_, settings.dumb) {}

std::optional<std::string> Console::use_answers_file(std::string_view name) {
    auto file = std::make_unique<AnswersFile>(name, hand_overs_);
    if (std::optional<std::string> refusal = file->open()) return refusal;
    answers_ = std::move(file);
    // Before the files built from the answers and the screen: an answer the screen shows as
    // taken, or a file holds, is recorded already.
    answers_listed_.emplace(hand_overs_, *answers_, HandOvers::Order::answers);
    keyboard_.replay_from(*answers_, error_output_);
    return std::nullopt;
}

void Console::start() {
    const bool ask = settings_.colour == ColourChoice::automatic && !settings_.no_color && !settings_.dumb &&
                     settings_.background == editor::Background::unknown && screen_.colours() &&
                     terminal_.input_is_terminal();
    if (!ask) return;
    keyboard_.ask_background(
        [this](editor::Rgb colour) {
            if (editor::is_light(colour)) screen_.redraw_in(Palette::light_background);
        },
        kBackgroundAnswerTime);
}

}  // namespace console
