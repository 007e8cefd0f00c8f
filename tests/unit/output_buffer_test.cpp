// The output buffer: what is put comes out whole and in order, whichever way it went in, and
// however it met the end of the buffer.
#include "console/output_buffer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "text/short_copy.hpp"
#include "text/text.hpp"

namespace console {
namespace {

// Digits in turn, so that a shifted or dropped byte shows.
std::string digits(std::size_t n, std::size_t offset = 0) {
    std::string s(n, '0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('0' + (i + offset) % 10);
    return s;
}

TEST(ShortCopy, CopiesEverySizeExactlyAndNoMore) {
    const std::string from = digits(300);
    for (std::size_t n = 0; n <= 300; ++n) {
        std::array<char, 310> to{};
        to.fill('#');
        text::copy_short(to.data() + 1, from.data(), n);
        EXPECT_EQ(std::string(to.data() + 1, n), from.substr(0, n)) << n << " bytes";
        EXPECT_EQ(to[0], '#') << n << " bytes: a byte before was written";
        EXPECT_EQ(to[n + 1], '#') << n << " bytes: a byte after was written";
    }
}

TEST(PaddedCopy, CopiesEverySizeAndWritesNoMoreThanThePadding) {
    const std::string from = digits(300 + text::kPadding);  // a buffer that goes on past any text in it
    for (std::size_t n = 0; n <= 300; ++n) {
        std::array<char, 310 + text::kPadding> to{};
        to.fill('#');
        text::copy_padded(to.data() + 1, from.data(), n);
        EXPECT_EQ(std::string(to.data() + 1, n), from.substr(0, n)) << n << " bytes";
        EXPECT_EQ(to[0], '#') << n << " bytes: a byte before was written";
        EXPECT_EQ(to[1 + std::max(n, text::kPadding)], '#') << n << " bytes: a byte past the padding was written";
    }
}

// Collects what the buffer hands on each time it is full.
struct Sink {
    OutputBuffer buffer;
    std::string out;
    int flushes = 0;

    auto flush() {
        return [this] {
            out += buffer.pending();
            buffer.consumed(buffer.pending().size());
            ++flushes;
        };
    }
    std::string all() const { return out + std::string(buffer.pending()); }
};

TEST(OutputBuffer, PiecesComeOutInOrderAcrossAFullBuffer) {
    // Near the end of the buffer the pieces of one put_all no longer fit together; each offset
    // from 0 to 40 bytes short of full puts the cut in another place among them.
    for (std::size_t short_of_full = 0; short_of_full <= 40; ++short_of_full) {
        Sink sink;
        const std::string filler = digits(OutputBuffer::kCapacity - short_of_full);
        sink.buffer.put(filler, sink.flush());
        const std::string line = digits(33, 7);
        sink.buffer.put_all(sink.flush(), "What is the ", std::string_view("12"), "th", line, "\n");
        sink.buffer.put('!', sink.flush());
        EXPECT_EQ(sink.all(), filler + "What is the 12th" + line + "\n!") << short_of_full << " bytes short";
        EXPECT_LE(sink.flushes, 1) << short_of_full << " bytes short";
    }
}

TEST(OutputBuffer, PaddedPiecesAndTextsComeOutAsTheirBytesAlone) {
    // What a padded copy moves past a piece is written over by the next piece, or lies past
    // the end: it never comes out, also where the buffer fills in the middle of the pieces.
    const std::string input = digits(200, 3);
    for (const std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{47}, std::size_t{64},
                                   std::size_t{65}, std::size_t{200}}) {
        for (std::size_t short_of_full = 0; short_of_full <= 70; short_of_full += 7) {
            Sink sink;
            const std::string filler = digits(OutputBuffer::kCapacity - short_of_full);
            sink.buffer.put(filler, sink.flush());
            const text::PaddedText line{std::string_view(input).substr(0, size)};
            const text::Text text(line);
            sink.buffer.put_all(sink.flush(), line, "\n", text, "|");
            EXPECT_EQ(sink.all(), filler + input.substr(0, size) + "\n" + input.substr(0, size) + "|")
                << size << " bytes, " << short_of_full << " short of full";
        }
    }
}

TEST(OutputBuffer, PutLongerThanTheBufferStreamsThrough) {
    Sink sink;
    const std::string essay = digits(3 * OutputBuffer::kCapacity + 5);
    sink.buffer.put_all(sink.flush(), "> ", essay, "\r\n");
    EXPECT_EQ(sink.all(), "> " + essay + "\r\n");
    EXPECT_EQ(sink.flushes, 3);
}

}  // namespace
}  // namespace console
