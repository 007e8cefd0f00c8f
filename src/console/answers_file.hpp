#pragma once
// The answers file of a run (--answers FILE): opened once, before anything is shown, read from
// its first line and appended to at its end. Its lines are read as piped answers are
// (piped_line.hpp); the lines appended end in LF and go through a buffer that is handed to the
// operating system with the other outputs: before the program blocks for input, and on every
// way out. A read or write that fails during the run is the automatic stop.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/input_buffer.hpp"
#include "console/output_buffer.hpp"
#include "console/owned_descriptor.hpp"
#include "console/piped_line.hpp"
#include "text/text.hpp"

namespace console {

// The lines of an answers file that no answer took.
struct UnusedLines {
    std::uint64_t count = 0;
    std::uint64_t first = 0;  // the number of the first of them
};

class AnswersFile final : public HandOver {
public:
    // `hand_overs`: what is handed over before a read that has to wait.
    AnswersFile(std::string_view name, const HandOvers& hand_overs) : name_(name), hand_overs_(hand_overs) {}
    AnswersFile(const AnswersFile&) = delete;
    AnswersFile& operator=(const AnswersFile&) = delete;

    // The name as the command line gave it.
    std::string_view name() const { return name_; }

    // Opens the file for reading and appending, making it when it is missing: nothing, or why it
    // cannot be used (the system's reason, or that it is no regular file).
    std::optional<std::string> open();

    // The next line, left for take(); nothing once every line has been taken.
    std::optional<text::Text> peek();
    std::optional<text::Text> take();
    // The number of the line taken last (0 before the first).
    std::uint64_t taken() const { return taken_; }
    // Takes the lines left and says how many they were.
    UnusedLines take_the_rest();
    // The last line of the file as open() found it, when a run killed while it wrote the line
    // left it cut short: it is never replayed, and is cut off the file before a line is added.
    const std::optional<text::Text>& torn_line() const { return torn_; }

    // Adds `line` and an LF at the end of the file, so that reading it back gives `line`
    // again: one CR more before the LF when `line` ends in CR. Only after every line was taken.
    void append(std::string_view line);
    std::optional<IoError> hand_over(Waiting waiting) override;

private:
    bool more();  // reads the next block; false at the end of the file
    void flush();
    // Moves the next piece that one write hands over from the buffer to piece_.
    void take_piece();
    void find_torn_line();
    std::optional<IoError> cut_torn_line();
    // After a failed write: the file cut back to the end of its last whole line, from the
    // size it had before the write (`whole_end_`).
    void drop_partial_line();

    std::string name_;
    const HandOvers& hand_overs_;
    OwnedDescriptor fd_;
    InputBuffer<std::size_t{64} * 1024> unread_;  // what was read and not used yet
    bool at_end_ = false;
    std::optional<PipedLine> ahead_;  // the next line, once peek() has read it
    std::uint64_t taken_ = 0;
    std::optional<text::Text> torn_;
    bool torn_cut_ = false;           // torn_ has left the file
    std::uint64_t readable_end_ = 0;  // where the lines that are read end
    std::uint64_t read_ = 0;          // the bytes read so far
    bool open_end_ = false;           // the last line taken has no LF: an appended line needs one first
    OutputBuffer out_;
    // What one write hands over: taken out of out_ before it is written, so that a write a
    // signal ended goes on where it stopped and nothing is handed over twice.
    OutputBuffer piece_;
    std::size_t piece_size_ = 0;   // the piece's size when it was taken
    std::uint64_t whole_end_ = 0;  // the file's size after the last write that stored all it was given
};

}  // namespace console
