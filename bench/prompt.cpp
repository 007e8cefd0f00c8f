/*
 * Starts the program on a pseudo-terminal and pumps its output until the screen shows the prompt,
 * then settles it, so that the caller gets a child ready for keys.
 */
#include "prompt.hpp"

#include <stdexcept>

#include "settle.hpp"
#include "support/process.hpp"

namespace bench {

std::string cursor_row_text(const PtyChild& child) { return child.screen().row_text(child.screen().cursor().row); }

std::unique_ptr<PtyChild> program_at_prompt(const support::TempDir& dir) {
    auto child = std::make_unique<PtyChild>(std::vector<std::string>{ZUFTEST_BINARY}, dir.path());
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    auto at_prompt = [&] {
        const int row = child->screen().cursor().row;
        // The row is tested first, as row - 1 is read below.
        return row > 0 && cursor_row_text(*child) == " >" &&
               child->screen().row_text(row - 1).find("name.txt") != std::string::npos;
    };
    while (!at_prompt()) {
        if (child->output_ended() || support::remaining_ms(deadline) == 0)
            throw std::runtime_error("the program did not reach its first prompt");
        child->pump(support::remaining_ms(deadline));
    }
    // No keys were sent, hence 0: this only waits for the program to sleep and its output to
    // arrive.
    settle(*child, before_keys(*child), 0);
    return child;
}

}  // namespace bench
