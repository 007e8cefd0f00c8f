// The line editor fed a full 254-character line on 80 columns, then edits that redraw it, in
// both renderings; and the keys that shift the rest of the line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "console/line_editor.hpp"

namespace {

using console::Key;
using console::LineEditor;
using Kind = Key::Kind;

void add(std::vector<Key>& keys, Kind k, int times = 1) {
    for (int i = 0; i < times; ++i) keys.push_back(Key::named(k));
}

// With the three-column prompt, 254 letters fill 257 cells, three rows of 80 and 17 cells of a
// fourth, so Home, End and the long cursor runs cross rows.
std::vector<Key> full_line_and_edits() {
    std::vector<Key> keys;
    for (int i = 0; i < 254; ++i) {
        const char c = static_cast<char>('a' + i % 26);
        keys.push_back(Key::character(std::string_view(&c, 1)));
    }
    add(keys, Kind::Home);
    add(keys, Kind::Right, 100);
    // The two-byte character is one column wide, like the x it alternates with, so byte offsets
    // and columns part here.
    for (int i = 0; i < 20; ++i) keys.push_back(Key::character(i % 2 == 0 ? "\xC3\xA9" : "x"));  // overwrites
    add(keys, Kind::End);
    add(keys, Kind::Left, 30);
    add(keys, Kind::End);
    add(keys, Kind::Backspace, 50);
    add(keys, Kind::Enter);
    return keys;
}

// Argument 0 picks Ansi and any other value Plain, hence the argument name "plain" where the
// benchmarks are registered.
console::EditorSettings settings_for(const benchmark::State& state) {
    return {state.range(0) == 0 ? console::Rendering::Ansi : console::Rendering::Plain, nullptr};
}

// The keys are built once, untimed, but each pass needs a new editor because they end with Enter.
// Clearing `out` per pass makes output_bytes the size of one pass, not a total.
void BM_LineEditorFullLineAndEdits(benchmark::State& state) {
    const std::vector<Key> keys = full_line_and_edits();
    std::string out;
    for (auto _ : state) {
        LineEditor editor(" > ", 80, settings_for(state));
        out.clear();
        for (const Key& key : keys) editor.feed(key, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["output_bytes"] = static_cast<double>(out.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_LineEditorFullLineAndEdits)->Arg(0)->Arg(1)->ArgName("plain")->Unit(benchmark::kMicrosecond);

// Insert and Delete in the middle of a full line: each redraws the rest of it.
void BM_LineEditorShiftingKeys(benchmark::State& state) {
    std::vector<Key> keys;
    // Every third key is a character of three bytes and two columns: 80 of them and 160 w's come
    // to 400 bytes and 320 columns.
    for (int i = 0; i < 240; ++i) keys.push_back(Key::character(i % 3 == 0 ? "\xE4\xB8\xAD" : "w"));
    add(keys, Kind::Home);
    add(keys, Kind::Right, 60);
    // Typing overwrites until this key, so the 14 characters after it push the rest of the line
    // along.
    add(keys, Kind::Insert);
    for (int i = 0; i < 14; ++i) keys.push_back(Key::character("i"));
    add(keys, Kind::Delete, 40);
    add(keys, Kind::RubOutWord, 2);
    add(keys, Kind::KillToEnd);
    std::string out;
    for (auto _ : state) {
        LineEditor editor(" > ", 80, settings_for(state));
        out.clear();
        for (const Key& key : keys) editor.feed(key, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["output_bytes"] = static_cast<double>(out.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_LineEditorShiftingKeys)->Arg(0)->Arg(1)->ArgName("plain")->Unit(benchmark::kMicrosecond);

// The time covers the typing as well as the resizes, since a new editor must be filled before each
// set of ten.
void BM_LineEditorResizeFullLine(benchmark::State& state) {
    std::vector<Key> keys;
    for (int i = 0; i < 254; ++i) keys.push_back(Key::character("w"));
    add(keys, Kind::Left, 100);
    std::string out;
    for (auto _ : state) {
        LineEditor editor(" > ", 80);
        out.clear();
        for (const Key& key : keys) editor.feed(key, out);
        // Even steps go to 40 columns and odd ones back to 80, so every call changes the width:
        // 257 cells wrap over seven rows, then four.
        for (int i = 0; i < 10; ++i) editor.resize(i % 2 == 0 ? 40 : 80, out);
        benchmark::DoNotOptimize(out.data());
    }
    // Each resize counts as one item beside the 354 keys, 364 a pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size() + 10));
}
BENCHMARK(BM_LineEditorResizeFullLine)->Unit(benchmark::kMicrosecond);

}  // namespace
