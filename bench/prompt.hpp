#pragma once
// The program on a pseudo-terminal at its first text prompt, the test file's name, where the
// terminal figures type. Its directory must hold the directions file already.
#include <memory>

#include "pty_child.hpp"
#include "support/temp_dir.hpp"

namespace bench {

// Started, and waited for until the prompt stands on the screen and the program waits for keys.
std::unique_ptr<PtyChild> program_at_prompt(const support::TempDir& dir);

// The row the cursor is on, as the screen shows it.
std::string cursor_row_text(const PtyChild& child);

}  // namespace bench
