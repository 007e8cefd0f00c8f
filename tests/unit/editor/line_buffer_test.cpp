// The line buffer's indexes are character boundaries: a call given one inside a character, or
// past the end, stops the program in every build that runs the tests.
#include "editor/line_buffer.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/case_name.hpp"

namespace editor {
namespace {

// "aé" (é as two bytes) and "b": byte 2 lies inside é, byte 4 is the end.
LineBuffer three_characters() {
    return LineBuffer::scanned(
        "a\xc3\xa9"
        "b");
}

struct MisuseCase {
    const char* name;
    std::function<void(LineBuffer&)> call;
};

void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class LineBufferIndex : public testing::TestWithParam<MisuseCase> {};

TEST_P(LineBufferIndex, OffABoundaryIsCaught) {
    LineBuffer line = three_characters();
    EXPECT_DEATH(GetParam().call(line), "");
}

INSTANTIATE_TEST_SUITE_P(Calls, LineBufferIndex,
                         testing::Values(MisuseCase{"CharacterInsideAnother",
                                                    [](LineBuffer& l) { (void)l.char_at(2); }},
                                         MisuseCase{"CharacterAtTheEnd", [](LineBuffer& l) { (void)l.char_at(4); }},
                                         MisuseCase{"InsertInsideACharacter", [](LineBuffer& l) { l.insert(2, "x"); }},
                                         MisuseCase{"InsertPastTheEnd", [](LineBuffer& l) { l.insert(5, "x"); }},
                                         MisuseCase{"EraseFromInsideACharacter", [](LineBuffer& l) { l.erase(2, 3); }},
                                         MisuseCase{"EraseToInsideACharacter", [](LineBuffer& l) { l.erase(0, 2); }},
                                         MisuseCase{"PreviousPastTheEnd", [](LineBuffer& l) { (void)l.previous(5); }}),
                         support::CaseName());

TEST(LineBufferIndex, BoundariesAreTaken) {
    LineBuffer line = three_characters();
    EXPECT_EQ(line.char_at(1), "\xc3\xa9");
    EXPECT_TRUE(line.insert(4, "c"));
    line.erase(1, 3);
    EXPECT_EQ(line.text(), "abc");
}

}  // namespace
}  // namespace editor
