// The biology example's exports, as their readers find them: every item of the test with the
// answers its key gives (the texts are the test's own, compared byte for byte with the
// program's output in tests/e2e).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "readers.hpp"
#include "support/temp_dir.hpp"

namespace {

using Lines = std::vector<std::string>;

// The first essay's key, as the example gives it.
const std::string kPlantCellKey = std::string("Plant cells have a cell wall for support, chloroplasts to make food ") +
                                  "and a large vacuole to store water; animal cells have none of these.";

// Each line without its text (the third field): kind, name and answers.
Lines without_texts(const Lines& questions) {
    // One output line per input line in the same order, so the comparisons also check the sequence
    // of the items.
    Lines out;
    for (const std::string& line : questions) {
        // Finds the second bar, where the name ends. A category line such as "Category|Biology
        // 101/Cells and Life" has a single bar; the search then gives npos and the line is kept
        // whole.
        const std::size_t name_end = line.find('|', line.find('|') + 1);
        // The third bar ends the text, so a text must not contain a bar itself. The npos case is
        // passed on, because npos + 1 would wrap to 0 and start the search again at the front of
        // the line.
        const std::size_t text_end = name_end == std::string::npos ? name_end : line.find('|', name_end + 1);
        // "TF|Biology 101 T/F 1|some text|T" becomes "TF|Biology 101 T/F 1|T": the second part
        // starts at the bar before the answers. A description has nothing behind its text and ends
        // after its name.
        out.push_back(line.substr(0, name_end) + (text_end == std::string::npos ? "" : line.substr(text_end)));
    }
    return out;
}

// Puts the example into the temporary directory, where the reader is told to look for it.
// copy_file throws when the source is missing or the target already exists, which fails the test
// at once.
void copy_example(const support::TempDir& dir, const std::string& name) {
    std::filesystem::copy_file(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, dir.file(name));
}

TEST(BiologyExample, GiftReaderFindsEveryItemWithItsKey) {
    if (const auto missing = exports::gift_reader_missing()) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    copy_example(dir, "biology.gift");
    const exports::Reading reading = exports::read_gift(dir, "biology.gift");
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(
        without_texts(reading.questions),
        (Lines{"Category|Biology 101/Cells and Life", "Description|Biology 101 Directions",
               "Description|Biology 101 T/F directions", "TF|Biology 101 T/F 1|T", "TF|Biology 101 T/F 2|F",
               "TF|Biology 101 T/F 3|T", "Description|Biology 101 MC directions",
               "MC|Biology 101 MC 1|=nucleus|~cell wall|~vacuole|~ribosome",
               "MC|Biology 101 MC 2|~osmosis|=photosynthesis|~respiration",
               exports::fields({"Matching", "Biology 101 Matching 1", "chloroplast -> makes food from light",
                                "mitochondrion -> releases energy", "vacuole -> stores water",
                                " -> controls what enters the cell"}),
               "Description|Biology 101 Completion directions", "Short|Biology 101 Completion 1|=cytoplasm",
               "Short|Biology 101 Completion 2|=prokaryote", "Description|Biology 101 Short answer directions",
               "Short|Biology 101 Short answer 1|=a cell membrane, cytoplasm and genetic material",
               "Short|Biology 101 Short answer 2|=to grow, to repair the body and to reproduce",
               "Description|Biology 101 Essay directions", "Essay|Biology 101 Essay 1", "Essay|Biology 101 Essay 2"}));
    // The essays' keys are comments, which the reader (as Moodle's) drops and a teacher reads.
    const std::string file = dir.read("biology.gift");
    EXPECT_NE(file.find("\n// Essay 1 key: " + kPlantCellKey + "\n"), std::string::npos);
    EXPECT_NE(file.find("\n// Essay 2 key: Water moves into the cell by osmosis until it swells and bursts.\n"),
              std::string::npos);
}

TEST(BiologyExample, XmlReaderFindsEveryItemWithItsKeyAndPoints) {
    if (const auto missing = exports::xml_reader_missing()) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    copy_example(dir, "biology.xml");
    const exports::Reading reading = exports::read_moodle_xml(dir, "biology.xml");
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(
        without_texts(reading.questions),
        (Lines{
            "category|Biology 101/Cells and Life", "description|Biology 101 Directions",
            "description|Biology 101 T/F directions", "truefalse|Biology 101 T/F 1|grade=1|penalty=1|true:100|false:0",
            "truefalse|Biology 101 T/F 2|grade=1|penalty=1|true:0|false:100",
            "truefalse|Biology 101 T/F 3|grade=1|penalty=1|true:100|false:0", "description|Biology 101 MC directions",
            exports::fields({"multichoice", "Biology 101 MC 1", "grade=2", "single=true", "shuffle=1", "nucleus:100",
                             "cell wall:0", "vacuole:0", "ribosome:0"}),
            exports::fields({"multichoice", "Biology 101 MC 2", "grade=2", "single=true", "shuffle=1", "osmosis:0",
                             "photosynthesis:100", "respiration:0"}),
            exports::fields({"matching", "Biology 101 Matching 1", "grade=3", "shuffle=false",
                             "chloroplast -> makes food from light", "mitochondrion -> releases energy",
                             "vacuole -> stores water", " -> controls what enters the cell"}),
            "description|Biology 101 Completion directions",
            "shortanswer|Biology 101 Completion 1|grade=2|cytoplasm:100",
            "shortanswer|Biology 101 Completion 2|grade=2|prokaryote:100",
            "description|Biology 101 Short answer directions",
            exports::fields({"shortanswer", "Biology 101 Short answer 1", "grade=3",
                             "a cell membrane, cytoplasm and genetic material:100"}),
            exports::fields({"shortanswer", "Biology 101 Short answer 2", "grade=3",
                             "to grow, to repair the body and to reproduce:100"}),
            "description|Biology 101 Essay directions",
            exports::fields({"essay", "Biology 101 Essay 1", "grade=10", "lines=10", "info=" + kPlantCellKey}),
            exports::fields({"essay", "Biology 101 Essay 2", "grade=10", "lines=10",
                             "info=Water moves into the cell by osmosis until it swells and bursts."})}));
}

}  // namespace
