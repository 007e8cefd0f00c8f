// Text files on disk: reading lines with every kind of line end, writing with CR LF.
#include "console/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "support/case_name.hpp"
#include "support/repeat.hpp"
#include "support/temp_dir.hpp"

namespace console {
namespace {

// The shift test and the rows that split a CR LF aim at this offset. If the reader's block size
// changed and this did not, they would still pass but no longer reach the boundary.
constexpr std::size_t kBlock = 8192;  // the size of one read from the disk

using support::repeat;
using support::TempDir;

const HandOvers kNoOutputs;  // what a read hands over before it waits: nothing here

// Digits in turn, so that a cut or a shift shows in the text itself.
std::string digits(std::size_t n, std::size_t offset = 0) {
    std::string s(n, '0');
    // The offset picks the first digit and the digits wrap after 9: digits(5, 3) gives "34567",
    // which the table below spells out.
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('0' + (i + offset) % 10);
    return s;
}

// lines holds the expected texts without their line ends, and its size also sets how many reads
// are made before the end of the file is expected.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadLine : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadLine, GivesTheLinesThenEmptyTexts) {
    const ReadCase& c = GetParam();
    const TempDir dir;
    const std::string path = dir.file("in.txt");
    dir.write("in.txt", c.bytes);

    TextFile file(path);
    file.open_for_reading(kNoOutputs);
    std::vector<std::string> got;
    // The loop counts by the expected lines because the text cannot tell when to stop: read_line
    // gives "" for an empty line and also past the end.
    for (std::size_t i = 0; i < c.lines.size(); ++i) got.emplace_back(file.read_line().view());
    EXPECT_EQ(got, c.lines);
    // Reading on after the end has to stay harmless, so it is tried more than once.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.read_line().view(), "") << "read " << i + 1 << " past the end";
    file.close();
}

// 80 lines of 100 characters with CR LF take 8160 bytes; a 31-character line after them puts
// its CR in the last byte of the first block and its LF in the first byte of the next.
const std::string kFullLines = repeat(digits(100) + "\r\n", 80);
// What kFullLines reads back as, for the rows that add their own lines after it.
const std::vector<std::string> kFullLinesRead(80, digits(100));

// Takes the first list by value, so the shared kFullLinesRead is copied and stays as it was.
std::vector<std::string> with(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// A line is cut to its first 255 bytes and the rest is skipped up to its line end, so after 300
// digits the next read gives "34567" and not the leftover 45. With kBlock - 1 digits the CR is the
// last byte of a block and its LF the first of the next, met while skipping; taking that LF for a
// line end of its own would put an empty line before "next".
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLine,
    testing::Values(
        ReadCase{"crlf", "one\r\ntwo\r\n", {"one", "two"}}, ReadCase{"lf", "one\ntwo\n", {"one", "two"}},
        ReadCase{"cr_alone", "one\rtwo\r", {"one", "two"}},
        ReadCase{"mixed", "a\r\nb\nc\rd\r\ne", {"a", "b", "c", "d", "e"}},
        ReadCase{"empty_lines_of_every_kind", "a\r\n\r\n\n\r\rb\n", {"a", "", "", "", "", "b"}},
        ReadCase{"lf_cr_is_two_line_ends", "a\n\rb", {"a", "", "b"}},
        ReadCase{"last_line_without_line_end", "first\r\nlast", {"first", "last"}}, ReadCase{"empty_file", "", {}},
        ReadCase{"bytes_kept_as_they_are",
                 std::string(" \tmixed \x01\xC3\xA9 \0end  \r\n", 20),
                 {std::string(" \tmixed \x01\xC3\xA9 \0end  ", 18)}},
        ReadCase{"line_of_255_is_whole", digits(255) + "\r\nnext", {digits(255), "next"}},
        ReadCase{"line_of_256_is_cut", digits(256) + "\nnext", {digits(255), "next"}},
        ReadCase{"long_line_cut_rest_skipped", digits(300) + "\r\n" + digits(5, 3) + "\r\n", {digits(255), "34567"}},
        ReadCase{"long_lines_in_a_row",
                 digits(400) + "\r" + digits(400, 1) + "\n" + "x",
                 {digits(255), digits(255, 1), "x"}},
        ReadCase{"line_longer_than_a_block", digits(20000) + "\nnext\n", {digits(255), "next"}},
        ReadCase{"crlf_split_across_blocks", kFullLines + digits(31) + "\r\nafter\r\n",
                 with(kFullLinesRead, {digits(31), "after"})},
        ReadCase{"crlf_split_then_empty_line", kFullLines + digits(31) + "\r\n\r\nz",
                 with(kFullLinesRead, {digits(31), "", "z"})},
        ReadCase{"cr_alone_at_block_end", kFullLines + digits(31) + "\rafter",
                 with(kFullLinesRead, {digits(31), "after"})},
        ReadCase{"long_line_with_crlf_split_across_blocks", digits(kBlock - 1) + "\r\nnext", {digits(255), "next"}},
        ReadCase{"cr_as_last_byte", "a\r", {"a"}}),
    support::CaseName());

// The lead moves the 11 bytes after it across the boundary. The first CR is the last byte of the
// block at shift 1, the second at shift 5 and the third at shift 7. At shift 11 the file ends
// exactly with the block, and at shift 12 one byte short of it.
TEST(ReadLine, SplitPointsAllAroundTheBlockEnd) {
    // The same content read with its CR LF pairs at every offset around the block boundary.
    for (std::size_t shift = 1; shift <= 12; ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        const TempDir dir;
        const std::string path = dir.file("in.txt");
        const std::string lead = digits(kBlock - shift);  // cut to 255 when read
        dir.write("in.txt", lead + "\r\nab\r\n\r\ncd\n");
        TextFile file(path);
        file.open_for_reading(kNoOutputs);
        EXPECT_EQ(file.read_line().view(), digits(255));
        EXPECT_EQ(file.read_line().view(), "ab");
        EXPECT_EQ(file.read_line().view(), "");
        EXPECT_EQ(file.read_line().view(), "cd");
        // The file ends in LF, and that must not count as the start of one more line; this read is
        // already past the end.
        EXPECT_EQ(file.read_line().view(), "");
        file.close();
    }
}

TEST(WriteFile, WritesTextNumbersAndCrLfLines) {
    const TempDir dir;
    const std::string path = dir.file("out.txt");
    TextFile file(path);
    file.create();
    file.write_line("abc");
    file.write_line();
    file.write("x");
    file.write(std::int64_t{42});
    file.write(std::int64_t{-7});
    file.write_line(" ");
    // Padding goes on the left: "ab" in a field of 5 gives three spaces and then the text. A text
    // that fills its field, like "xy" in 2, gets none, and an empty one gives only spaces.
    file.write_padded("ab", 5);
    file.write_padded("abcdef", 3);  // longer than the field: whole, never cut
    file.write_padded("", 2);
    file.write_padded("xy", 2);
    file.write_line();
    file.close();
    EXPECT_EQ(dir.read("out.txt"), "abc\r\n\r\nx42-7 \r\n   ababcdef  xy\r\n");
}

TEST(WriteFile, CreateEmptiesAnExistingFile) {
    const TempDir dir;
    const std::string path = dir.file("out.txt");
    // Longer than the new content on purpose: if create only wrote over the start of the file, the
    // tail of the old text would still follow "new".
    dir.write("out.txt", "old content that is longer than the new\r\n");
    TextFile file(path);
    file.create();
    file.write_line("new");
    file.close();
    EXPECT_EQ(dir.read("out.txt"), "new\r\n");
}

TEST(WriteFile, LinesFarLongerThanTheBufferAreWrittenWhole) {
    const TempDir dir;
    const std::string path = dir.file("out.txt");
    const std::string big = digits(100000);
    // Starts at 7 and ends at 0, so the step from 0 to 7 marks each join between two additions.
    // 5000 of them make one line of 1,270,000 bytes.
    const std::string addition = digits(254, 7);
    TextFile file(path);
    file.create();
    file.write_line(big);
    // An essay line glued together from many additions, as the essay section writes it.
    for (int i = 0; i < 5000; ++i) file.write(addition);
    file.write_line(" ");
    file.close();
    EXPECT_EQ(dir.read("out.txt"), big + "\r\n" + repeat(addition, 5000) + " \r\n");
}

// The file is read from disk while still open for writing. The first line gets there by flush, the
// second only through the list of hand-overs.
TEST(WriteFile, FlushHandsTheLinesOverBeforeClose) {
    const TempDir dir;
    const std::string path = dir.file("out.txt");
    TextFile file(path);
    file.create();
    file.write_line("answered");
    file.flush();
    EXPECT_EQ(dir.read("out.txt"), "answered\r\n");
    file.write_line("more");
    HandOvers hand_overs;
    // Declared after both the list and the file, so it is destroyed before either of them.
    const Enlisted listed(hand_overs, file);
    hand_overs.before_blocking();
    EXPECT_EQ(dir.read("out.txt"), "answered\r\nmore\r\n");
    file.close();
    // The same content as before the close: a line already handed over must not be written a
    // second time.
    EXPECT_EQ(dir.read("out.txt"), "answered\r\nmore\r\n");
}

TEST(WriteFile, WrittenLinesReadBack) {
    const TempDir dir;
    const std::string path = dir.file("round.txt");
    {
        // The inner scope ends the writer before the same path is opened for reading.
        TextFile out(path);
        out.create();
        out.write_line("first");
        out.write_line(digits(300));
        out.write_line();
        out.write_line("last");
        out.close();
    }
    TextFile in(path);
    in.open_for_reading(kNoOutputs);
    EXPECT_EQ(in.read_line().view(), "first");
    // The writer puts all 300 digits on disk and the cut to 255 happens on reading, so a round
    // trip does not keep long lines.
    EXPECT_EQ(in.read_line().view(), digits(255));
    EXPECT_EQ(in.read_line().view(), "");
    EXPECT_EQ(in.read_line().view(), "last");
    EXPECT_EQ(in.read_line().view(), "");
    in.close();
}

// Whether a name can be read, as the test file's choice asks it: from the file system alone.
struct ReadableCase {
    const char* name;
    std::string path;  // in the folder below, which holds "file", "folder", "fifo" and "dangling"
    // 0 when the name can be opened for reading, otherwise the errno value that says why not.
    int code;
};

void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class Readable : public testing::TestWithParam<ReadableCase> {};

TEST_P(Readable, SaysWhatAnOpenForReadingWouldFind) {
    const TempDir dir;
    dir.write("file", "x");
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    // Nothing ever opens this fifo for writing, so a plain blocking open for reading would wait
    // forever; the check has to answer without that.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("nowhere", dir.file("dangling").c_str()), 0);
    // An empty path in the table stands for a name that was never created.
    const std::string path = GetParam().path.empty() ? dir.file("missing") : dir.file(GetParam().path);
    EXPECT_EQ(readable_or_why(path), GetParam().code);
}

// A folder counts as readable here. In the NUL row a C call would stop at the NUL and find "file",
// which exists, so EINVAL can only come from looking at the whole string.
INSTANTIATE_TEST_SUITE_P(Names, Readable,
                         testing::Values(ReadableCase{"RegularFile", "file", 0}, ReadableCase{"Folder", "folder", 0},
                                         ReadableCase{"FifoWithoutWriter", "fifo", 0},
                                         ReadableCase{"Missing", "", ENOENT},
                                         ReadableCase{"DanglingLink", "dangling", ENOENT},
                                         ReadableCase{"FileAsFolder", "file/x", ENOTDIR},
                                         ReadableCase{"NulInTheName", std::string("file\0x", 6), EINVAL}),
                         support::CaseName());

}  // namespace
}  // namespace console
