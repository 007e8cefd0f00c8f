#pragma once
// The groups of figures, each adding its rows to the table. All run the program in `dir`, which
// holds the directions file already, so that no run shows the first-run notice.
#include "support/temp_dir.hpp"
#include "table.hpp"

namespace bench {

// Whole runs through pipes: CPU time against cat, peak memory, cost per statement.
void add_piped_figures(Table& table, const support::TempDir& dir);
// From fork to the title screen on a pseudo-terminal, against a bare program writing it.
void add_startup_figure(Table& table, const support::TempDir& dir);
// From a key written to the terminal to its echo, against a raw-mode echo.
void add_latency_figure(Table& table, const support::TempDir& dir);
// Bytes and write calls per editing key at a text prompt, against the bytes that change.
void add_key_figures(Table& table, const support::TempDir& dir);

// The print view's page of a 1,000-item test, rendered and written, against the test file's.
void add_page_figure(Table& table, const support::TempDir& dir);
// Peak memory of a run writing 26 versions of a long test, against the same run writing 2.
void add_versions_figure(Table& table, const support::TempDir& dir);
// A bank of 10,000 questions imported from GIFT and from Moodle XML (import_figure.cpp).
void add_import_figure(Table& table, const support::TempDir& dir);

}  // namespace bench
