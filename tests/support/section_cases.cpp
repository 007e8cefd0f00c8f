/*
 * Builds the expected results of the section tests: a case pairs the answers typed into one or
 * more sections with the exact bytes of the output file and, where given, the console dialogue.
 * answer_file turns a run into the whole typed input, dialogue_of cuts one section's part out of a
 * transcript, and same_bytes reports where two texts part. The example builders head the lists of
 * cases and serve again in whole_test. The string constants are initialised from top to bottom, so
 * one must stand after those it uses.
 */
#include "support/section_cases.hpp"

#include <cstddef>
#include <string_view>

#include "support/crlf.hpp"
#include "support/default_directions.hpp"
#include "support/dialogue_texts.hpp"

namespace section_cases {

using support::join_crlf;

// ---------------------------------------------------------------------------------------------
// Building expected bytes

std::string sp(std::size_t n) { return std::string(n, ' '); }
std::string text_of(char c, std::size_t n) { return std::string(n, c); }
std::string num(int n) { return std::to_string(n); }

// "1st", "2nd", "3rd", and "th" after every other number: 11th, 12th, 13th, 21th, 22th, 23th.
std::string nth(int n) {
    if (n == 1) return "1st";
    if (n == 2) return "2nd";
    if (n == 3) return "3rd";
    return num(n) + "th";
}

// The direction lines of the default directions file.
const std::string kGen = support::directions_line(18), kTf = support::directions_line(19),
                  kMc = support::directions_line(20), kMatch = support::directions_line(21),
                  kComp = support::directions_line(22), kSa = support::directions_line(23),
                  kEssay = support::directions_line(24);

// The true/false answer blank (space, 13 underscores, space), the completion blank (space,
// 22 underscores, full stop) and the essay's ruled line (69 underscores).
constexpr std::string_view kAnswerBlank = " _____________ ";
constexpr std::string_view kCompletionBlank = " ______________________.";
// The sizes are 1 + 13 + 1 = 15 and 1 + 22 + 1 = 24. An underscore lost in an edit stops the build
// here instead of changing the expected bytes of many cases.
static_assert(kAnswerBlank.size() == 15 && kCompletionBlank.size() == 24);
// The expected lines are put together with + on std::string, so the blanks are needed in that type
// too; the views above let their sizes be checked at compile time.
const std::string kBlank(kAnswerBlank), kCompBlank(kCompletionBlank), kRule = text_of('_', 69);

// The message together with the new prompt that follows it. In the expected dialogues the next
// typed text, or a second refusal, is therefore appended directly, as in kInvalid + kInvalid for a
// line refused twice.
const std::string kInvalid = support::kInvalidNumber + "\n > ";

// ---------------------------------------------------------------------------------------------
// Driving a run

std::string offer_of(Section s) { return support::offer(static_cast<int>(s)); }

// The result points into `run` and is good only as long as that is neither changed nor destroyed.
// The first match wins, so a section listed twice would have just its first answers used; nullptr
// tells answer_file to decline the offer.
const Accepted* find(const Run& run, Section s) {
    for (const auto& a : run)
        if (a.section == s) return &a;
    return nullptr;
}

// The end follows every line, the last one too: "a" and "b" with "\n" give "a\nb\n". An empty list
// gives an empty text, which lets a section that asks nothing add no typed line after its y.
std::string joined(const Lines& lines, std::string_view end) {
    std::string out;
    for (const auto& l : lines) out += l + std::string(end);
    return out;
}

// The answer file of a whole run: the test file's name, the eight offers in their order (y and
// the section's answers for an accepted one, n for the others), and the key that ends the run.
std::string answer_file(const Run& run) {
    std::string in = "t.txt\n";
    // The loop goes by section number and not by the order of `run`, so the entries of a run may
    // stand in any order. A run that accepts only section 0 gives the file name, y, its answers
    // and then n seven times.
    for (int i = 0; i < kSectionCount; ++i) {
        const Accepted* a = find(run, static_cast<Section>(i));
        in += a ? "y\n" + joined(a->answers, "\n") : std::string("n\n");
    }
    return in + "\n";
}

// What the transcript shows between the accepted offer of `s` and the next offer (or the
// farewell after the essay offer).
std::string dialogue_of(const std::string& out, Section s) {
    // The typed y is part of the text searched for, so an offer answered with n does not match and
    // is reported as missing.
    const std::string start = offer_of(s) + "\n > y\n";
    const std::size_t from = out.find(start);
    // A missing marker comes back as a sentence rather than an exception, so comparing it with an
    // expected dialogue shows what went wrong.
    if (from == std::string::npos) return "<the accepted offer is missing from the transcript>";
    const std::string farewell_first_line = support::kFarewell.substr(0, support::kFarewell.find('\n') + 1);
    // Offers are numbered by the section's enum value, so the next one is that value plus 1. The
    // essay is last and has no successor, hence the first line of the farewell as its end mark.
    const std::string next = s == Section::essay ? farewell_first_line : support::offer(static_cast<int>(s) + 1) + "\n";
    const std::size_t begin = from + start.size();
    // The search starts behind the accepted offer, so the same text further up in the transcript
    // cannot end the part too early. The end mark itself is not part of the result.
    const std::size_t end = out.find(next, begin);
    if (end == std::string::npos) return "<the next offer is missing from the transcript>";
    return out.substr(begin, end - begin);
}

// Byte comparison that, for long texts, names the first differing line instead of dumping both.
std::string visible(std::string_view s) {
    // A carriage return or line feed becomes a backslash and a letter, while other bytes, tabs
    // among them, pass unchanged. Without this a lost carriage return would look the same in both
    // excerpts.
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

::testing::AssertionResult same_bytes(const std::string& got, const std::string& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    // Stops at the first differing byte, or at the shorter length when one text begins with the
    // whole of the other: "ab" against "abc" gives 2.
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    // Lines are counted in `expected`, but the number holds for `got` as well, since the two agree
    // on everything before `at`.
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (expected[i] == '\n') ++line;
    // Finds the last line feed before the difference. When there is none, rfind gives npos, and
    // npos + 1 wraps to 0, the start of the text. For an expected "a\nbd" against "a\nbc", `at` is
    // 3, the line feed is at 1 and the line starts at 2. Position 0 is handled apart because at -
    // 1 would wrap.
    const std::size_t line_start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    auto excerpt = [&](const std::string& s) {
        // A text that stops before this line starts shows as <end>, which also keeps substr inside
        // its range. The cap of 300 characters stops a line of thousands from flooding the
        // message.
        return line_start >= s.size() ? std::string("<end>") : visible(s.substr(line_start, 300));
    };
    return ::testing::AssertionFailure() << "first difference at byte " << at << ", line " << line << " (" << got.size()
                                         << " bytes, expected " << expected.size() << ")\n  got:      " << excerpt(got)
                                         << "\n  expected: " << excerpt(expected);
}

// gtest finds this by argument-dependent lookup and shows the name alone. Its fallback for a type
// it cannot print is a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// ---------------------------------------------------------------------------------------------
// Header and general directions

Case header_example() {
    // The typing order is title, topic, date, but the file puts title and date on its first line
    // and the topic on the second. Two lines of one space each close the header. The 68 spaces are
    // a fixed gap and not a column, so the date's position moves with the title's length.
    return {"WorkedExample",
            {{Section::header, {"Biology 101", "Cell structure", "March 3, 2024"}}},
            join_crlf({"Biology 101" + sp(68) + "March 3, 2024", "Cell structure", " ", " "}),
            "Please insert the following\n"
            "Title of course   > Biology 101\n"
            "Test topic        > Cell structure\n"
            "Date information  > March 3, 2024\n"};
}

Case directions_example() {
    // Accepting this section asks nothing, so its answer list is empty. The empty string is an
    // expectation of its own, that nothing is printed, whereas std::nullopt elsewhere leaves the
    // dialogue unstated.
    return {"GeneralDirectionsAloneStartTheFile",
            {{Section::directions, {}}},
            join_crlf({kGen, "  "}),
            std::string()};  // no console output at all
}

std::vector<Case> header_cases() {
    // These have exactly the greatest length that is kept. The overlong topic below adds 46
    // letters x to make 300; being a letter of their own, they would stand out if any of them were
    // kept or ran on into the date.
    const std::string title(254, 'T'), topic(254, 'o'), date(254, 'D');
    return {
        header_example(),
        directions_example(),
        {"HeaderThenGeneralDirections",
         {{Section::header, {"Biology 101", "Cell structure", "March 3, 2024"}}, {Section::directions, {}}},
         join_crlf({"Biology 101" + sp(68) + "March 3, 2024", "Cell structure", " ", " ", kGen, "  "}),
         std::nullopt},
        {"EmptyAnswersGiveSixtyEightSpacesAndAnEmptyLine",
         {{Section::header, {"", "", ""}}},
         join_crlf({sp(68), "", " ", " "}),
         "Please insert the following\nTitle of course   > \nTest topic        > \nDate information  > \n"},
        {"TextsKeptAsTyped",
         {{Section::header, {"  Math  ", " Unit\t3 ", "Fri "}}},
         join_crlf({"  Math  " + sp(68) + "Fri ", " Unit\t3 ", " ", " "}),
         std::nullopt},
        // A 254-character title and date give one unbroken line of 576 characters; the typed
        // topic of 300 characters keeps its first 254.
        {"LongestTitleAndDateAndOverlongTopic",
         {{Section::header, {title, topic + text_of('x', 46), date}}},
         join_crlf({title + sp(68) + date, topic, " ", " "}),
         std::nullopt},
    };
}

// ---------------------------------------------------------------------------------------------
// True/false

const std::string kTfMore = "Would you like to add another true/false statement?\n > ";

// Answers alternate between a statement and the reply on whether another follows. The file gets a
// line of one space after each statement, the last one included. kTfMore ends in the prompt, so
// the typed reply is appended straight to it.
Case true_false_example() {
    return {"WorkedExample",
            {{Section::true_false, {"The sun is a star.", "y", "Water boils at 50 degrees.", "n"}}},
            join_crlf({kTf, " ", " _____________ 1. The sun is a star.", " ",
                       " _____________ 2. Water boils at 50 degrees.", " "}),
            "\nWhat is the 1st statement?\n > The sun is a star.\n\n" + kTfMore + "y\n" +
                "\nWhat is the 2nd statement?\n > Water boils at 50 degrees.\n\n" + kTfMore + "n\n"};
}

std::vector<Case> true_false_cases() {
    // The length limit is met from both sides: 254 typed characters stay whole and 300 are cut to
    // 254. Spaces are not trimmed, so a statement that starts with two of them stands three spaces
    // behind the full stop of its number.
    std::vector<Case> cases = {
        true_false_example(),
        {"EmptyStatementIsStillNumbered",
         {{Section::true_false, {"", "n"}}},
         join_crlf({kTf, " ", kBlank + "1. ", " "}),
         "\nWhat is the 1st statement?\n > \n\n" + kTfMore + "n\n"},
        // Only the first character counts; anything but Y, y, N, n asks again and adds nothing.
        {"UnexpectedContinuationAnswersAskAgain",
         {{Section::true_false, {"One", " y", "", "maybe", "Yes", "Two", "no"}}},
         join_crlf({kTf, " ", kBlank + "1. One", " ", kBlank + "2. Two", " "}),
         "\nWhat is the 1st statement?\n > One\n\n" + kTfMore + " y\n" + kTfMore + "\n" + kTfMore + "maybe\n" +
             kTfMore + "Yes\n" + "\nWhat is the 2nd statement?\n > Two\n\n" + kTfMore + "no\n"},
        {"StatementsKeepTheirSpacesAndTheLongestIsKeptWhole",
         {{Section::true_false, {"  spaced  ", "y", text_of('L', 254), "y", text_of('C', 300), "n"}}},
         join_crlf({kTf, " ", kBlank + "1.   spaced  ", " ", kBlank + "2. " + text_of('L', 254), " ",
                    kBlank + "3. " + text_of('C', 254), " "}),
         std::nullopt},
    };

    // 23 statements: two-digit numbers and the suffixes of 11, 12, 13, 21, 22, 23.
    Case many{"NumbersPastNineAndTwentyOne", {{Section::true_false, {}}}, "", std::string()};
    // The two opening lines come once and each statement adds two more, so 23 statements make 2 +
    // 2 * 23 = 48 lines.
    Lines file = {kTf, " "};
    // Answers, file lines and dialogue grow in the same round, which keeps the three in step. The
    // case starts with an empty string and not std::nullopt because the loop appends through
    // *many.dialogue, which must hold a value.
    for (int k = 1; k <= 23; ++k) {
        // The last round answers n, since anything else would leave the section waiting for more
        // input than the case supplies.
        const std::string s = "Statement " + num(k), more = k < 23 ? "y" : "n";
        many.run[0].answers.insert(many.run[0].answers.end(), {s, more});
        file.insert(file.end(), {kBlank + num(k) + ". " + s, " "});
        *many.dialogue += "\nWhat is the " + nth(k) + " statement?\n > " + s + "\n\n" + kTfMore + more + "\n";
    }
    many.file = join_crlf(file);
    cases.push_back(many);

    // The numbering goes on past 32767.
    Case past{"NumberingPast32767", {{Section::true_false, {}}}, "", std::nullopt};
    // Assigning drops the lines of the case before, whose text has already been joined into
    // many.file.
    file = {kTf, " "};
    // 32767 is the largest signed 16-bit value, so the last two statements, 32768 and 32769, show
    // that the written number neither wraps nor stops there. The dialogue is left unstated for
    // this size.
    for (int k = 1; k <= 32769; ++k) {
        past.run[0].answers.insert(past.run[0].answers.end(), {"s", k < 32769 ? "y" : "n"});
        file.insert(file.end(), {kBlank + num(k) + ". s", " "});
    }
    past.file = join_crlf(file);
    cases.push_back(past);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Multiple choice

const std::string kMcCount = "How many answers would you like for this question?\n > ";
// It ends without a prompt, unlike its neighbours, because the question for an answer brings its
// own. With a count of 0 no such question comes and kMcMore follows it directly.
const std::string kMcEnter = "\nPlease enter the possible answers for the question that you have entered.\n";
const std::string kMcMore = "Would you like another multiple choice question?\n > ";

// An answer is padded on the left to five characters, so Mars gets one space more than Venus,
// while Jupiter is longer and is written whole. Three answers fill a row, with three spaces
// between them. The full row ends in seven spaces and the short one, with Earth, in four. The word
// four is refused first, so the count is asked for again before 4 is taken.
Case multiple_choice_example() {
    return {"WorkedExample",
            {{Section::multiple_choice,
              {"Which planet is the largest?", "four", "4", "Mars", "Jupiter", "Venus", "Earth", "n"}}},
            join_crlf({kMc, " ", "   ", "1. Which planet is the largest?", " ",
                       "A.  Mars   B. Jupiter   C. Venus       ", "D. Earth    "}),
            "\nWhat is the 1st question?\n > Which planet is the largest?\n\n" + kMcCount + "four\n" + kInvalid +
                "4\n" + kMcEnter + "What is the 1st answer?\n > Mars\n" +
                "What is the 2nd answer?\n > Jupiter\nWhat is the 3rd answer?\n > Venus\n" +
                "What is the 4th answer?\n > Earth\n" + kMcMore + "n\n"};
}

std::vector<Case> multiple_choice_cases() {
    // How a question ends depends on its count. In these cases a last row that is full, as with 3
    // or 12 answers, is followed by a line of one space, and so is the empty list of a count of 0
    // or less. A short last row, as with 1, 2 or 4 answers, has no such line.
    std::vector<Case> cases = {
        multiple_choice_example(),
        {"OneShortAnswerGivesATwelveCharacterRow",
         {{Section::multiple_choice, {"Q", "1", "x", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", "A.     x    "}),
         std::nullopt},
        {"ThreeAnswersFillARowFollowedByASpacer",
         {{Section::multiple_choice, {"Q", "3", "one", "two", "three", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", "A.   one   B.   two   C. three       ", " "}),
         std::nullopt},
        // Empty answers fill the five-character field; longer ones are written whole.
        {"EmptyAndLongAnswersAndAnEmptyQuestion",
         {{Section::multiple_choice, {"", "2", "", "Neptune1", "n"}}},
         join_crlf({kMc, " ", "   ", "1. ", " ", "A.         B. Neptune1    "}),
         std::nullopt},
        {"LongestQuestionAndAnswerAndAnOverlongOne",
         {{Section::multiple_choice, {text_of('q', 300), "2", text_of('a', 254), text_of('b', 300), "n"}}},
         join_crlf({kMc, " ", "   ", "1. " + text_of('q', 254), " ",
                    "A. " + text_of('a', 254) + "   B. " + text_of('b', 254) + "    "}),
         std::nullopt},
        // Labels A to E, then AB to AF, then "other" for every later answer.
        {"TwelveAnswersTakeTheTwoLetterLabelsThenOther",
         {{Section::multiple_choice, {"Q", "12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", "A.     1   B.     2   C.     3       ",
                    "D.     4   E.     5   AB.     6       ", "AC.     7   AD.     8   AE.     9       ",
                    "AF.    10   other.    11   other.    12       ", " "}),
         "\nWhat is the 1st question?\n > Q\n\n" + kMcCount + "12\n" + kMcEnter +
             "What is the 1st answer?\n > 1\nWhat is the 2nd answer?\n > 2\nWhat is the 3rd answer?\n > 3\n"
             "What is the 4th answer?\n > 4\nWhat is the 5th answer?\n > 5\nWhat is the 6th answer?\n > 6\n"
             "What is the 7th answer?\n > 7\nWhat is the 8th answer?\n > 8\nWhat is the 9th answer?\n > 9\n"
             "What is the 10th answer?\n > 10\nWhat is the 11th answer?\n > 11\n"
             "What is the 12th answer?\n > 12\n" +
             kMcMore + "n\n"},
        // Every unexpected continuation answer adds one spacer line after the closing line.
        {"UnexpectedContinuationAnswersAddOneSpacerEach",
         {{Section::multiple_choice, {"Q1", "1", "x", " y", "", "maybe", "Y", "Q2", "0", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q1", " ", "A.     x    ", " ", " ", " ", "   ", "2. Q2", " ", " "}),
         "\nWhat is the 1st question?\n > Q1\n\n" + kMcCount + "1\n" + kMcEnter + "What is the 1st answer?\n > x\n" +
             kMcMore + " y\n" + kMcMore + "\n" + kMcMore + "maybe\n" + kMcMore + "Y\n" +
             "\nWhat is the 2nd question?\n > Q2\n\n" + kMcCount + "0\n" + kMcEnter + kMcMore + "n\n"},
        // An empty line is passed over; "abc def" is refused twice; "x 2" is refused once and
        // then gives 2 without a new line being read.
        {"CountReadingSkipsEmptyLinesAndReadsOnAfterRefusedText",
         {{Section::multiple_choice, {"Q", "", "abc def", "x 2", "A", "BB", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", "A.     A   B.    BB    "}),
         "\nWhat is the 1st question?\n > Q\n\n" + kMcCount + "\nabc def\n" + kInvalid + kInvalid + "x 2\n" + kInvalid +
             kMcEnter + "What is the 1st answer?\n > A\nWhat is the 2nd answer?\n > BB\n" + kMcMore + "n\n"},
        // Counts outside -32768..32767 are refused like text; a negative count asks no answer.
        {"OutOfRangeCountsRefusedNegativeCountAsksNoAnswer",
         {{Section::multiple_choice, {"Q", "32768", "-32769", "-32768", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", " "}),
         "\nWhat is the 1st question?\n > Q\n\n" + kMcCount + "32768\n" + kInvalid + "-32769\n" + kInvalid +
             "-32768\n" + kMcEnter + kMcMore + "n\n"},
        {"CountFollowedByMoreTextTakesTheCount",
         {{Section::multiple_choice, {"Q", "2 answers", "a", "b", "n"}}},
         join_crlf({kMc, " ", "   ", "1. Q", " ", "A.     a   B.     b    "}),
         std::nullopt},
    };

    // The dialogue starts as an empty string so that the loop can append to it.
    Case many{"NumbersPastNineAndTwentyOne", {{Section::multiple_choice, {}}}, "", std::string()};
    Lines file = {kMc, " "};
    // A count of 0 leaves the answer rows out and keeps the case to the numbering. Each question
    // then takes three typed lines: its text, the count and the reply.
    for (int k = 1; k <= 23; ++k) {
        const std::string q = "Question " + num(k), more = k < 23 ? "y" : "n";
        many.run[0].answers.insert(many.run[0].answers.end(), {q, "0", more});
        // Four lines for each question: the three spaces that open it, its text, the line below
        // the text and the closing line that an empty list still gets. With the two opening lines,
        // 23 questions make 2 + 4 * 23 = 94.
        file.insert(file.end(), {"   ", num(k) + ". " + q, " ", " "});
        *many.dialogue += "\nWhat is the " + nth(k) + " question?\n > " + q + "\n\n" + kMcCount + "0\n" + kMcEnter +
                          kMcMore + more + "\n";
    }
    many.file = join_crlf(file);
    cases.push_back(many);

    // The same bound as in the true/false section, tested apart because these expected lines are
    // laid out differently. At three answers a question the run types 3 * 32769 = 98307 lines for
    // this section.
    Case past{"NumberingPast32767", {{Section::multiple_choice, {}}}, "", std::nullopt};
    file = {kMc, " "};
    for (int k = 1; k <= 32769; ++k) {
        past.run[0].answers.insert(past.run[0].answers.end(), {"q", "0", k < 32769 ? "y" : "n"});
        file.insert(file.end(), {"   ", num(k) + ". q", " ", " "});
    }
    past.file = join_crlf(file);
    cases.push_back(past);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Matching

const std::string kMatchCount = "How many of these matching sections would you like?\n > ";
// The two questions look alike but are not built the same way: the one for answers has no question
// mark on its first line and three spaces before its prompt instead of two. The comparison is by
// byte, so these differences have to stay.
const std::string kMoreStatement = "Would you like another statement?\nYes or No?  > ";
const std::string kMoreAnswer = "Would you like another possible answer\nYes or No?   > ";

// The three forms of a list line: statement and answer, statement only, answer only.
std::string both(int n, const std::string& statement, const std::string& label, const std::string& answer) {
    // The 36 spaces are a gap and not a column: in the worked example the label after Madrid
    // stands one place further right than the label after Paris.
    return num(n) + ". " + statement + sp(36) + label + ". " + answer;
}
// The five spaces at the end belong to the expected bytes; an editor or a helper that trims line
// ends would break the cases that use them.
std::string statement_only(int n, const std::string& statement) { return num(n) + ". " + statement + sp(5); }
// The label starts behind 52 spaces whatever the lines above look like. In the worked example D
// stands at place 53, while C, after "3. Madrid" with 9 characters and the gap of 36, stands at
// place 46.
std::string answer_only(const std::string& label, const std::string& answer) { return sp(52) + label + ". " + answer; }
std::string label_of(int n) {
    static const std::array<const char*, 13> kLabels = {"A",  "B",  "C",  "D",  "E",  "F", "G",
                                                        "AB", "AC", "AD", "AE", "AF", "AG"};
    // Needs n of at least 1, as 0 would turn into a huge index. 7 gives G, 8 gives AB, 13 gives
    // AG, and 14 onwards OTHER. Multiple choice goes by other labels: there AB follows E, and the
    // last resort is a lower-case "other".
    return n <= 13 ? kLabels[static_cast<std::size_t>(n - 1)] : "OTHER";
}

// The first two pairs are asked for without a break, and the questions about going on start after
// the second. After the third pair n closes the statements while y keeps the answers open. From
// then on only the question about answers is put, and the fourth answer gets a line without a
// number.
Case matching_example() {
    return {
        "WorkedExample",
        {{Section::matching,
          {"1", "Paris", "Capital of Spain", "Rome", "Capital of France", "y", "y", "Madrid", "Capital of Italy", "n",
           "y", "Capital of Portugal", "n"}}},
        join_crlf({"  ", kMatch, " ", " ", "1. Paris                                    A. Capital of Spain",
                   "2. Rome                                    B. Capital of France",
                   "3. Madrid                                    C. Capital of Italy",
                   "                                                    D. Capital of Portugal"}),
        kMatchCount + "1\n" + "\nWhat is the 1st statement?\n > Paris\nWhat is the 1st answer?\n > Capital of Spain\n" +
            "\nWhat is the 2nd statement?\n > Rome\nWhat is the 2nd answer?\n > Capital of France\n" + kMoreStatement +
            "y\n" + kMoreAnswer + "y\n" +
            "\nWhat is the 3rd statement?\n > Madrid\nWhat is the 3rd answer?\n > Capital of Italy\n" + kMoreStatement +
            "n\n" + kMoreAnswer + "y\n" + "\nWhat is the 4th answer?\n > Capital of Portugal\n" + kMoreAnswer + "n\n"};
}

std::vector<Case> matching_cases() {
    // These are the two pairs that a section takes before it asks whether to go on, so the cases
    // with one section and the answers s1, a1, s2, a2 share their dialogue.
    const std::string first_pair = "\nWhat is the 1st statement?\n > s1\nWhat is the 1st answer?\n > a1\n";
    const std::string second_pair = "\nWhat is the 2nd statement?\n > s2\nWhat is the 2nd answer?\n > a2\n";
    // This head fits a count of 1. With more sections a "Section 1:" line stands between the first
    // two of these lines, which is why the case with two sections spells its lines out.
    const Lines head = {"  ", kMatch, " ", " "};
    // Works on a copy of `head`, so each case starts from the same four lines. It returns lines
    // and not joined bytes, which lets then_completion add its own before the join.
    auto headed = [&](const Lines& list) {
        Lines all = head;
        all.insert(all.end(), list.begin(), list.end());
        return all;
    };
    auto with_head = [&](const Lines& list) { return join_crlf(headed(list)); };
    // Completion lines of a section with the one statement "c": shows that the completion
    // writer still finds its own direction line after the matching one.
    const Lines completion = {" ", kComp, " ", "  ", "1. c" + kCompBlank};
    // Takes the list by value because it extends it. Called with an empty list, it expects the
    // completion lines alone, so the matching section before them must not have written a single
    // byte.
    auto then_completion = [&](Lines lines) {
        lines.insert(lines.end(), completion.begin(), completion.end());
        return join_crlf(lines);
    };

    // While both columns are open, a round takes two replies, the one for statements before the
    // one for answers. Once a column is closed its question is no longer put and a round takes one
    // text and one reply. Numbers and labels go on from where the pairs stopped: after two pairs
    // comes statement 3 or answer C.
    std::vector<Case> cases = {
        matching_example(),
        {"BothColumnsClosedAtOnceGiveTwoLines",
         {{Section::matching, {"1", "s1", "a1", "s2", "a2", "n", "n"}}},
         with_head({both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2")}),
         kMatchCount + "1\n" + first_pair + second_pair + kMoreStatement + "n\n" + kMoreAnswer + "n\n"},
        {"StatementsClosedFirstLeaveAnswerOnlyLines",
         {{Section::matching, {"1", "s1", "a1", "s2", "a2", "n", "y", "a3", "y", "a4", "n"}}},
         with_head(
             {both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2"), answer_only("C", "a3"), answer_only("D", "a4")}),
         kMatchCount + "1\n" + first_pair + second_pair + kMoreStatement + "n\n" + kMoreAnswer + "y\n" +
             "\nWhat is the 3rd answer?\n > a3\n" + kMoreAnswer + "y\n" + "\nWhat is the 4th answer?\n > a4\n" +
             kMoreAnswer + "n\n"},
        {"AnswersClosedFirstLeaveStatementOnlyLines",
         {{Section::matching, {"1", "s1", "a1", "s2", "a2", "y", "n", "s3", "y", "s4", "n"}}},
         with_head(
             {both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2"), statement_only(3, "s3"), statement_only(4, "s4")}),
         kMatchCount + "1\n" + first_pair + second_pair + kMoreStatement + "y\n" + kMoreAnswer + "n\n" +
             "\nWhat is the 3rd statement?\n > s3\n" + kMoreStatement + "y\n" +
             "\nWhat is the 4th statement?\n > s4\n" + kMoreStatement + "n\n"},
        {"EmptyStatementsAndAnswers",
         {{Section::matching, {"1", "", "", "", "a2", "y", "y", "s3", "", "n", "n"}}},
         with_head({"1. " + sp(36) + "A. ", "2. " + sp(36) + "B. a2", "3. s3" + sp(36) + "C. "}),
         std::nullopt},
        // Each continuation question is put again, both its lines, until Y, y, N or n.
        {"UnexpectedContinuationAnswersRepeatTheQuestion",
         {{Section::matching, {"1", "s1", "a1", "s2", "a2", " y", "", "NO", "maybe", "no"}}},
         with_head({both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2")}),
         kMatchCount + "1\n" + first_pair + second_pair + kMoreStatement + " y\n" + kMoreStatement + "\n" +
             kMoreStatement + "NO\n" + kMoreAnswer + "maybe\n" + kMoreAnswer + "no\n"},
        {"TwoSectionsEachWithItsHeadAndOwnNumbering",
         {{Section::matching,
           {"2", "p1", "q1", "p2", "q2", "n", "n", "r1", "t1", "r2", "t2", "y", "y", "r3", "t3", "n", "n"}}},
         join_crlf({"  ", "Section 1:", kMatch, " ", " ", both(1, "p1", "A", "q1"), both(2, "p2", "B", "q2"), "  ",
                    "Section 2:", kMatch, " ", " ", both(1, "r1", "A", "t1"), both(2, "r2", "B", "t2"),
                    both(3, "r3", "C", "t3")}),
         kMatchCount + "2\n" + "\nNow you will be putting in the data for matching section number 1.\n" +
             "What is the 1st statement?\n > p1\nWhat is the 1st answer?\n > q1\n" +
             "\nWhat is the 2nd statement?\n > p2\nWhat is the 2nd answer?\n > q2\n" + kMoreStatement + "n\n" +
             kMoreAnswer + "n\n" + "\nNow you will be putting in the data for matching section number 2.\n" +
             "What is the 1st statement?\n > r1\nWhat is the 1st answer?\n > t1\n" +
             "\nWhat is the 2nd statement?\n > r2\nWhat is the 2nd answer?\n > t2\n" + kMoreStatement + "y\n" +
             kMoreAnswer + "y\n" + "\nWhat is the 3rd statement?\n > r3\nWhat is the 3rd answer?\n > t3\n" +
             kMoreStatement + "n\n" + kMoreAnswer + "n\n"},
        {"LongestStatementKeepsItsAnswerOnTheSameLine",
         {{Section::matching, {"1", text_of('s', 254), text_of('a', 300), "t", "b", "n", "n"}}},
         with_head({both(1, text_of('s', 254), "A", text_of('a', 254)), both(2, "t", "B", "b")}),
         std::nullopt},
        // The count is refused while it is text or outside -32768..32767; an empty line is
        // passed over.
        {"CountRefusedWhileInvalid",
         {{Section::matching, {"two", "", "32768", "1", "s1", "a1", "s2", "a2", "n", "n"}}},
         with_head({both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2")}),
         kMatchCount + "two\n" + kInvalid + "\n32768\n" + kInvalid + "1\n" + first_pair + second_pair + kMoreStatement +
             "n\n" + kMoreAnswer + "n\n"},
        // A count of 0 or less writes nothing and asks nothing more, but uses up the matching
        // direction line.
        {"CountZeroWritesNothing",
         {{Section::matching, {"0"}}, {Section::completion, {"c", "n"}}},
         then_completion({}),
         kMatchCount + "0\n"},
        {"NegativeCountWritesNothing",
         {{Section::matching, {"-1"}}, {Section::completion, {"c", "n"}}},
         then_completion({}),
         kMatchCount + "-1\n"},
        {"LowestCountWritesNothing",
         {{Section::matching, {"-32768"}}, {Section::completion, {"c", "n"}}},
         then_completion({}),
         std::nullopt},
        {"SectionFollowedByCompletion",
         {{Section::matching, {"1", "s1", "a1", "s2", "a2", "n", "n"}}, {Section::completion, {"c", "n"}}},
         then_completion(headed({both(1, "s1", "A", "a1"), both(2, "s2", "B", "a2")})),
         std::nullopt},
    };

    // 23 statements and answers: the cycles' suffixes and the labels up to AG, then OTHER.
    Case many{"NumbersPastNineAndTwentyOneAndLabelsPastG",
              {{Section::matching, {"1", "s1", "a1"}}},
              "",
              kMatchCount + "1\n" + first_pair};
    // The first pair is set up outside the loop because no question about going on follows it. The
    // case already holds its typed lines and its dialogue.
    Lines file = {both(1, "s1", "A", "a1")};
    for (int k = 2; k <= 23; ++k) {
        const std::string s = "s" + num(k), a = "a" + num(k), more = k < 23 ? "y" : "n";
        // The same reply goes to both columns, so they stay open together and are closed together
        // in the last round, which leaves no line with just one of the two.
        many.run[0].answers.insert(many.run[0].answers.end(), {s, a, more, more});
        file.push_back(both(k, s, label_of(k), a));
        *many.dialogue += "\nWhat is the " + nth(k) + " statement?\n > " + s + "\nWhat is the " + nth(k) +
                          " answer?\n > " + a + "\n" + kMoreStatement + more + "\n" + kMoreAnswer + more + "\n";
    }
    many.file = with_head(file);
    cases.push_back(many);

    // Statements numbered past 32767, after the answers column was closed.
    Case past{"NumberingPast32767", {{Section::matching, {"1", "s", "a", "s", "a", "y", "n"}}}, "", std::nullopt};
    // The replies y and n after the second pair keep the statements open and close the answers.
    // The long stretch that follows then needs one statement and one reply a round, without
    // labels.
    file = {both(1, "s", "A", "a"), both(2, "s", "B", "a")};
    // Starts at 3 because the two pairs have used up the numbers 1 and 2.
    for (int k = 3; k <= 32769; ++k) {
        past.run[0].answers.insert(past.run[0].answers.end(), {"s", k < 32769 ? "y" : "n"});
        file.push_back(statement_only(k, "s"));
    }
    past.file = with_head(file);
    cases.push_back(past);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Completion

const std::string kCompNote = "A blank will be placed at the end of each statement\n";
// Close to kMoreStatement of the matching section but not equal to it: this one says "like to have
// another". The two cannot share a constant.
const std::string kCompMore = "Would you like to have another statement?\nYes or No?  > ";

// The note is shown once, ahead of the first question. The line of two spaces stands before each
// statement, not after it as the spacer in the true/false section does, so the file ends with the
// last statement and its blank.
Case completion_example() {
    return {"WorkedExample",
            {{Section::completion, {"The capital of France is", "y", "Water freezes at", "n"}}},
            join_crlf({" ", kComp, " ", "  ", "1. The capital of France is ______________________.", "  ",
                       "2. Water freezes at ______________________."}),
            kCompNote + "\nWhat is the 1st statement?\n > The capital of France is\n" + kCompMore + "y\n" +
                "\nWhat is the 2nd statement?\n > Water freezes at\n" + kCompMore + "n\n"};
}

std::vector<Case> completion_cases() {
    // The 27 characters for an empty statement are the 3 of "1. " and the 24 of the blank. The
    // blank brings its own leading space, so two spaces meet there, and a statement with trailing
    // spaces keeps those in front of it as well.
    std::vector<Case> cases = {
        completion_example(),
        {"EmptyStatementGivesTwentySevenCharacters",
         {{Section::completion, {"", "n"}}},
         join_crlf({" ", kComp, " ", "  ", "1.  ______________________."}),
         kCompNote + "\nWhat is the 1st statement?\n > \n" + kCompMore + "n\n"},
        {"UnexpectedContinuationAnswersRepeatBothLines",
         {{Section::completion, {"One", "", " y", "maybe", "Yes", "Two", "NO"}}},
         join_crlf({" ", kComp, " ", "  ", "1. One" + kCompBlank, "  ", "2. Two" + kCompBlank}),
         kCompNote + "\nWhat is the 1st statement?\n > One\n" + kCompMore + "\n" + kCompMore + " y\n" + kCompMore +
             "maybe\n" + kCompMore + "Yes\n" + "\nWhat is the 2nd statement?\n > Two\n" + kCompMore + "NO\n"},
        {"StatementsKeepTheirSpacesAndTheLongestIsKeptWhole",
         {{Section::completion, {"  spaced  ", "y", text_of('L', 254), "y", text_of('C', 300), "n"}}},
         join_crlf({" ", kComp, " ", "  ", "1.   spaced  " + kCompBlank, "  ", "2. " + text_of('L', 254) + kCompBlank,
                    "  ", "3. " + text_of('C', 254) + kCompBlank}),
         std::nullopt},
    };

    // The dialogue begins with the note because it belongs to the section and not to a statement;
    // adding it in the loop would expect it 23 times.
    Case many{"NumbersPastNineAndTwentyOne", {{Section::completion, {}}}, "", kCompNote};
    // Three lines open the section and each statement adds a spacer and its own line, 3 + 2 * 23 =
    // 49 in all.
    Lines file = {" ", kComp, " "};
    for (int k = 1; k <= 23; ++k) {
        const std::string s = "Statement " + num(k), more = k < 23 ? "y" : "n";
        many.run[0].answers.insert(many.run[0].answers.end(), {s, more});
        file.insert(file.end(), {"  ", num(k) + ". " + s + kCompBlank});
        *many.dialogue += "\nWhat is the " + nth(k) + " statement?\n > " + s + "\n" + kCompMore + more + "\n";
    }
    many.file = join_crlf(file);
    cases.push_back(many);

    Case past{"NumberingPast32767", {{Section::completion, {}}}, "", std::nullopt};
    file = {" ", kComp, " "};
    // Two typed lines a statement, and n only in the last round. The numbers 32768 and 32769 are
    // the ones this case is about.
    for (int k = 1; k <= 32769; ++k) {
        past.run[0].answers.insert(past.run[0].answers.end(), {"s", k < 32769 ? "y" : "n"});
        file.insert(file.end(), {"  ", num(k) + ". s" + kCompBlank});
    }
    past.file = join_crlf(file);
    cases.push_back(past);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Short answer

const std::string kSaMore = "Would you like to have another question?\nYes or No?  > ";

// Four lines of one space follow each question, the last one included, so two questions make 3 + 2
// * 5 = 13 lines. Apart from the direction line and these four lines, there is no blank or rule to
// write on.
Case short_answer_example() {
    return {"WorkedExample",
            {{Section::short_answer, {"Which planet is largest?", "y", "Which gas do plants take in?", "n"}}},
            join_crlf({" ", kSa, " ", "1. Which planet is largest?", " ", " ", " ", " ",
                       "2. Which gas do plants take in?", " ", " ", " ", " "}),
            "\nWhat is the 1st question?\n > Which planet is largest?\n" + kSaMore + "y\n" +
                "\nWhat is the 2nd question?\n > Which gas do plants take in?\n" + kSaMore + "n\n"};
}

std::vector<Case> short_answer_cases() {
    // A reply is judged by its first character here too: " y" starts with a space and asks again,
    // while "yes and more" goes on and "NO" ends the section.
    std::vector<Case> cases = {
        short_answer_example(),
        {"EmptyQuestionIsStillNumbered",
         {{Section::short_answer, {"", "n"}}},
         join_crlf({" ", kSa, " ", "1. ", " ", " ", " ", " "}),
         "\nWhat is the 1st question?\n > \n" + kSaMore + "n\n"},
        // The rest of a continuation answer is dropped: it never becomes the next question.
        {"UnexpectedContinuationAnswersRepeatBothLines",
         {{Section::short_answer, {"One", " y", "", "maybe", "yes and more", "Two", "NO"}}},
         join_crlf({" ", kSa, " ", "1. One", " ", " ", " ", " ", "2. Two", " ", " ", " ", " "}),
         "\nWhat is the 1st question?\n > One\n" + kSaMore + " y\n" + kSaMore + "\n" + kSaMore + "maybe\n" + kSaMore +
             "yes and more\n" + "\nWhat is the 2nd question?\n > Two\n" + kSaMore + "NO\n"},
        {"QuestionsKeepTheirSpacesAndTheLongestIsKeptWhole",
         {{Section::short_answer, {"  spaced  ", "y", text_of('L', 254), "y", text_of('C', 300), "n"}}},
         join_crlf({" ", kSa, " ", "1.   spaced  ", " ", " ", " ", " ", "2. " + text_of('L', 254), " ", " ", " ", " ",
                    "3. " + text_of('C', 254), " ", " ", " ", " "}),
         std::nullopt},
    };

    Case many{"NumbersPastNineAndTwentyOne", {{Section::short_answer, {}}}, "", std::string()};
    // The opening has the same shape as that of the completion section but holds this section's
    // own direction line.
    Lines file = {" ", kSa, " "};
    for (int k = 1; k <= 23; ++k) {
        const std::string q = "Question " + num(k), more = k < 23 ? "y" : "n";
        many.run[0].answers.insert(many.run[0].answers.end(), {q, more});
        // One numbered line and four spacers a question, so the 23 questions add 115 lines to the
        // three above.
        file.insert(file.end(), {num(k) + ". " + q, " ", " ", " ", " "});
        *many.dialogue += "\nWhat is the " + nth(k) + " question?\n > " + q + "\n" + kSaMore + more + "\n";
    }
    many.file = join_crlf(file);
    cases.push_back(many);

    Case past{"NumberingPast32767", {{Section::short_answer, {}}}, "", std::nullopt};
    file = {" ", kSa, " "};
    // The short question keeps the expected file small although it has five lines a question, 5 *
    // 32769 = 163845 besides the opening three.
    for (int k = 1; k <= 32769; ++k) {
        past.run[0].answers.insert(past.run[0].answers.end(), {"q", k < 32769 ? "y" : "n"});
        file.insert(file.end(), {num(k) + ". q", " ", " ", " ", " "});
    }
    past.file = join_crlf(file);
    cases.push_back(past);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Essay

const std::string kEssayCount = "How many essay questions would you like to have on this test?\n > ";
const std::string kEssayWrite =
    "Please write in your essay question below. More space will be provided later if needed.\n > ";
const std::string kEssayMore = "Do you need more space to write your essay question? Yes or No?\n > ";
const std::string kEssayAdd = "What would you like to add?\n > ";
const std::string kEssayLines = "How many lines do you want to be available in which to write the answer?\n > ";

// The direction line is not a line of its own here but the start of every question line: number,
// direction, a space, the question with its additions, and a closing space. The addition in the
// second question brings its own leading space, as nothing is put between the parts. The ruled
// lines follow, as many as the last count says.
Case essay_example() {
    return {"WorkedExample",
            {{Section::essay,
              {"2", "Explain the water cycle.", "n", "3", "Compare two forms of government", "y", " and give examples.",
               "n", "2"}}},
            join_crlf({"", "1. " + kEssay + " Explain the water cycle. ", kRule, kRule, kRule, "",
                       "2. " + kEssay + " Compare two forms of government and give examples. ", kRule, kRule}),
            kEssayCount + "2\n" + "\nEssay question number 1:\n" + kEssayWrite + "Explain the water cycle.\n" +
                kEssayMore + "n\n" + kEssayLines + "3\n" + "\nEssay question number 2:\n" + kEssayWrite +
                "Compare two forms of government\n" + kEssayMore + "y\n" + kEssayAdd + " and give examples.\n" +
                kEssayMore + "n\n" + kEssayLines + "2\n"};
}

std::vector<Case> essay_cases() {
    // A question takes its text, a reply on more space, an addition after each y, and after n the
    // number of ruled lines. With empty texts the space before the question and the one after it
    // meet, which gives the two at the end of the line. The cases with a count of 0 or less expect
    // an empty file, without even the empty line that opens a question.
    std::vector<Case> cases = {
        essay_example(),
        // One question: not numbered, neither on the console nor in the file; an addition
        // without a leading space is glued to the question.
        {"OneQuestionIsNotNumberedAndAdditionsAreGlued",
         {{Section::essay, {"1", "Causes of", "y", "the war", "n", "1"}}},
         join_crlf({"", kEssay + " Causes ofthe war ", kRule}),
         kEssayCount + "1\n" + "\n" + kEssayWrite + "Causes of\n" + kEssayMore + "y\n" + kEssayAdd + "the war\n" +
             kEssayMore + "n\n" + kEssayLines + "1\n"},
        // Empty questions and additions still give a question line, ending in two spaces; line
        // counts of 0 or less give no ruled line.
        {"EmptyQuestionsAndNoRuledLines",
         {{Section::essay, {"2", "", "n", "0", "", "y", "", "n", "-3"}}},
         join_crlf({"", "1. " + kEssay + "  ", "", "2. " + kEssay + "  "}),
         std::nullopt},
        {"UnexpectedMoreSpaceAnswersAskAgain",
         {{Section::essay, {"1", "Q", "", " y", "maybe", "Yes", "more", "NO", "1"}}},
         join_crlf({"", kEssay + " Qmore ", kRule}),
         kEssayCount + "1\n" + "\n" + kEssayWrite + "Q\n" + kEssayMore + "\n" + kEssayMore + " y\n" + kEssayMore +
             "maybe\n" + kEssayMore + "Yes\n" + kEssayAdd + "more\n" + kEssayMore + "NO\n" + kEssayLines + "1\n"},
        // Both counts are refused while they are text or outside -32768..32767; empty lines are
        // passed over without a message.
        {"CountsRefusedWhileInvalid",
         {{Section::essay, {"", "abc", "99999", "-32769", "1", "Q", "n", "xyz", "", "32768", "2"}}},
         join_crlf({"", kEssay + " Q ", kRule, kRule}),
         kEssayCount + "\nabc\n" + kInvalid + "99999\n" + kInvalid + "-32769\n" + kInvalid + "1\n" + "\n" +
             kEssayWrite + "Q\n" + kEssayMore + "n\n" + kEssayLines + "xyz\n" + kInvalid + "\n32768\n" + kInvalid +
             "2\n"},
        // A count of 0 or less asks no question and writes nothing; the run goes on to its end.
        {"CountZeroAsksNothingAndWritesNothing", {{Section::essay, {"0"}}}, "", kEssayCount + "0\n"},
        {"NegativeCountAsksNothingAndWritesNothing", {{Section::essay, {"-5"}}}, "", kEssayCount + "-5\n"},
        {"LowestCountAsksNothingAndWritesNothing", {{Section::essay, {"-32768"}}}, "", kEssayCount + "-32768\n"},
    };

    // A question line of several thousand characters: a typed question cut to 254 characters,
    // twenty additions of 250 characters in the order typed, and one more cut to 254.
    Case big{"ManyAdditionsMakeOneLongQuestionLine", {{Section::essay, {"1", text_of('Q', 300)}}}, "", std::nullopt};
    // Built up in the order typed. Besides the direction, the finished line holds two spaces and
    // 254 + 20 * 250 + 254 = 5508 characters of text, 5510 in all.
    std::string line = kEssay + " " + text_of('Q', 254);
    for (int k = 0; k < 20; ++k) {
        // A space and 249 letters make 250, below the limit of 254, so nothing of these additions
        // may be cut. The letter runs from a to t, which makes a lost or misplaced addition show
        // in the text.
        const std::string addition = " " + text_of(static_cast<char>('a' + k), 249);
        big.run[0].answers.insert(big.run[0].answers.end(), {"y", addition});
        line += addition;
    }
    // The last addition is over the limit and keeps 254 of its 300 letters; n then ends the
    // additions, and 1 asks for one ruled line.
    big.run[0].answers.insert(big.run[0].answers.end(), {"y", text_of('z', 300), "n", "1"});
    line += text_of('z', 254) + " ";
    big.file = join_crlf({"", line, kRule});
    cases.push_back(big);

    // Twelve questions: numbered 1. to 12. in the file and on the console.
    Case many{"TwelveQuestionsAreNumbered", {{Section::essay, {"12"}}}, "", kEssayCount + "12\n"};
    Lines file;
    for (int k = 1; k <= 12; ++k) {
        // k % 3 gives the counts 1, 2, 0 over and over, so questions with and without ruled lines
        // follow each other. After question 3 the empty line of question 4 comes at once.
        const std::string q = "Question " + num(k), count = num(k % 3);
        many.run[0].answers.insert(many.run[0].answers.end(), {q, "n", count});
        // The empty line stands before each question, the first included, and the number appears
        // because there is more than one question.
        file.insert(file.end(), {"", num(k) + ". " + kEssay + " " + q + " "});
        for (int r = 0; r < k % 3; ++r) file.push_back(kRule);
        *many.dialogue += "\nEssay question number " + num(k) + ":\n" + kEssayWrite + q + "\n" + kEssayMore + "n\n" +
                          kEssayLines + count + "\n";
    }
    many.file = join_crlf(file);
    cases.push_back(many);
    return cases;
}

// ---------------------------------------------------------------------------------------------
// Direction lines as the writers find them

// The directions file cut after its protected header and separator line.
std::string directions_without_direction_lines() {
    const std::string defaults = support::default_directions();
    std::size_t at = 0;
    // Each pass steps over one line end, so after 17 passes `at` is the start of the line after
    // the separator. The text must hold at least that many line ends: a search that fails would
    // give npos, and adding 2 would wrap round to the top.
    for (int line = 0; line < 17; ++line) at = defaults.find("\r\n", at) + 2;
    return defaults.substr(0, at);
}

Case direction_lines_case() {
    // These bytes go with a directions file cut by the function above. Where a direction line
    // would stand there is an empty line, and the spacers around it stay as they are. In the essay
    // the direction is the start of the question line, so what is left of it is " g ". The header
    // section is left out because it has no direction line.
    return Case{"EveryWriterWritesAnEmptyLineWhenTheFileEndsAfterTheSeparator",
                {{Section::directions, {}},
                 {Section::true_false, {"s", "n"}},
                 {Section::multiple_choice, {"q", "0", "n"}},
                 {Section::matching, {"1", "a", "b", "c", "d", "n", "n"}},
                 {Section::completion, {"e", "n"}},
                 {Section::short_answer, {"f", "n"}},
                 {Section::essay, {"1", "g", "n", "1"}}},
                join_crlf({"",
                           "  ",  // general directions
                           "",
                           " ",
                           kBlank + "1. s",
                           " ",  // true/false
                           "",
                           " ",
                           "   ",
                           "1. q",
                           " ",
                           " ",  // multiple choice
                           "  ",
                           "",
                           " ",
                           " ",
                           both(1, "a", "A", "b"),
                           both(2, "c", "B", "d"),  // matching
                           " ",
                           "",
                           " ",
                           "  ",
                           "1. e" + kCompBlank,  // completion
                           " ",
                           "",
                           " ",
                           "1. f",
                           " ",
                           " ",
                           " ",
                           " ",  // short answer
                           "",
                           " g ",
                           kRule}),  // essay
                std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// A whole test

Case whole_test() {
    // The dialogue is left unstated: those of the examples each cover one section, and the offers
    // that stand between them are not part of a case.
    Case all{"AllEightSectionsFromOneAnswerFileAreTheirSectionsInOrder", {}, "", std::nullopt};
    // The list is in the order of the offers, which the expected file depends on. answer_file
    // finds a section's answers by its first entry, so each section may come only once.
    for (const Case& c : {header_example(), directions_example(), true_false_example(), multiple_choice_example(),
                          matching_example(), completion_example(), short_answer_example(), essay_example()}) {
        all.run.insert(all.run.end(), c.run.begin(), c.run.end());
        // Plain concatenation: a section is expected to write the same bytes in a whole test as it
        // does alone, with nothing added between two sections.
        all.file += c.file;
    }
    return all;
}

}  // namespace section_cases
