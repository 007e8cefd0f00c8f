// The biology example's exports, as their readers find them: every item of the test with the
// answers its key gives (the texts are the test's own, compared byte for byte with the
// program's output in tests/e2e).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "qti_reader.hpp"
#include "readers.hpp"
#include "support/temp_dir.hpp"

namespace {

using Lines = std::vector<std::string>;

// The first essay's key, as the example gives it.
const std::string kPlantCellKey = std::string("Plant cells have a cell wall for support, chloroplasts to make food ") +
                                  "and a large vacuole to store water; animal cells have none of these.";

// Each line without its text (the third field): kind, name and answers.
Lines without_texts(const Lines& questions) {
    Lines out;
    for (const std::string& line : questions) {
        const std::size_t name_end = line.find('|', line.find('|') + 1);
        const std::size_t text_end = name_end == std::string::npos ? name_end : line.find('|', name_end + 1);
        out.push_back(line.substr(0, name_end) + (text_end == std::string::npos ? "" : line.substr(text_end)));
    }
    return out;
}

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

// Each converted item without its text (the fourth field): type, points, name and answers.
Lines without_qti_texts(const Lines& parts) {
    Lines out;
    for (const std::string& line : parts) {
        std::istringstream in(line);
        std::string kept;
        int field = 0;
        for (std::string part; std::getline(in, part, '|'); ++field) {
            if (field == 3) continue;
            kept += (field == 0 ? "" : "|") + part;
        }
        out.push_back(kept);
    }
    return out;
}

TEST(BiologyExample, CanvasConverterFindsEveryItemWithItsKeyAndPoints) {
    if (const auto missing = exports::qti_converter_missing()) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    copy_example(dir, "biology-qti.zip");
    const exports::Reading reading = exports::read_qti(dir, "biology-qti.zip");
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(without_qti_texts(reading.questions),
              (Lines{"assessment|Biology 101 \xE2\x80\x93 Cells and Life",
                     "text_only_question|0|Biology 101 Directions",
                     "section|T/F",
                     "text_only_question|0|Biology 101 T/F directions",
                     "true_false_question|1|Biology 101 T/F 1|=True +1|~False",
                     "true_false_question|1|Biology 101 T/F 2|~True|=False +1",
                     "true_false_question|1|Biology 101 T/F 3|=True +1|~False",
                     "section|MC",
                     "text_only_question|0|Biology 101 MC directions",
                     "multiple_choice_question|2|Biology 101 MC 1|=nucleus +2|~cell wall|~vacuole|~ribosome",
                     "multiple_choice_question|2|Biology 101 MC 2|~osmosis|=photosynthesis +2|~respiration",
                     "section|Matching",
                     exports::fields({"matching_question", "3", "Biology 101 Matching 1",
                                      "chloroplast -> makes food from light +1", "mitochondrion -> releases energy +1",
                                      "vacuole -> stores water +1", " -> controls what enters the cell"}),
                     "section|Completion",
                     "text_only_question|0|Biology 101 Completion directions",
                     "short_answer_question|2|Biology 101 Completion 1|=cytoplasm +2",
                     "short_answer_question|2|Biology 101 Completion 2|=prokaryote +2",
                     "section|Short answer",
                     "text_only_question|0|Biology 101 Short answer directions",
                     exports::fields({"short_answer_question", "3", "Biology 101 Short answer 1",
                                      "=a cell membrane, cytoplasm and genetic material +3"}),
                     exports::fields({"short_answer_question", "3", "Biology 101 Short answer 2",
                                      "=to grow, to repair the body and to reproduce +3"}),
                     "section|Essay",
                     "text_only_question|0|Biology 101 Essay directions",
                     "essay_question|10|Biology 101 Essay 1",
                     "essay_question|10|Biology 101 Essay 2"}));
}

}  // namespace
