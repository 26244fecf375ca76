/*
 * Fixes the CSV rules that the game's text tables rely on, from raw text through GF::ParseCsv to
 * typed rows, and from resource files through GF::Read. The table of cases covers quoting, number
 * detection and skipped lines; the later tests cover line ends, the log output and very long
 * lines. Tests that read resources need a GameTestEnv, while the parsing tests run without an
 * engine.
 */
#include <gtest/gtest.h>

#include "base/GameFramework.h"
#include "data/GameTestEnv.h"

namespace {

using GF = GameFramework;
using V = GF::CsvValue;

// One table text and the rows it must give. The name also becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct CsvCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
    std::vector<GF::CsvRow> rows;
};

class CsvRead : public testing::TestWithParam<CsvCase> {};

// Values are variants, so equality compares the type as well as the number: an integer 3 does not
// equal a float 3.
TEST_P(CsvRead, ParsesTheTable) {
    EXPECT_EQ(GF::ParseCsv(GetParam().text), GetParam().rows);
}

// Quotes are trimmed at a field's ends only: say ""hi"" loses its last pair and keeps the inner
// one. Number detection comes after trimming, so a quoted 42 is an integer; 2147483647 is the
// largest 32-bit integer and 2147483648 turns into a float. A line whose first field is empty is
// dropped whole, so ",2" gives no row, while "1," gives a row with an empty text in b. A column
// without a field is left out of the row.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvRead,
    testing::Values(CsvCase{"Empty", "", {}}, CsvCase{"HeaderOnly", "Index,Text", {}},
                    CsvCase{"HeaderAndLineBreak", "Index,Text\n", {}},
                    CsvCase{"QuotedComma",
                            "Index,Text\n3,\"one, two\"",
                            {{{"Index", V(3)}, {"Text", V(std::string("one, two"))}}}},
                    CsvCase{"QuotesTrimmedNotCollapsed",
                            "A,B\n\"\"word\"\",say \"\"hi\"\"",
                            {{{"A", V(std::string("word"))}, {"B", V(std::string("say \"\"hi"))}}}},
                    CsvCase{"BackslashesRemoved", "A\nC:\\dir\\x", {{{"A", V(std::string("C:dirx"))}}}},
                    CsvCase{"Numbers",
                            "a,b,c,d,e,f\n12.5,-7,007, 3 ,1e3,x1",
                            {{{"a", V(12.5f)},
                              {"b", V(-7)},
                              {"c", V(7)},
                              {"d", V(3)},
                              {"e", V(1000.f)},
                              {"f", V(std::string("x1"))}}}},
                    CsvCase{"NumbersBeyondInt32AreFloats",
                            "a,b\n2147483647,2147483648",
                            {{{"a", V(2147483647)}, {"b", V(2147483648.f)}}}},
                    CsvCase{"NotNumbers",
                            "a,b,c,d\nnan,inf,1e,0x10",
                            {{{"a", V(std::string("nan"))},
                              {"b", V(std::string("inf"))},
                              {"c", V(std::string("1e"))},
                              {"d", V(std::string("0x10"))}}}},
                    CsvCase{"QuotedNumberIsANumber", "a\n\"42\"", {{{"a", V(42)}}}},
                    CsvCase{"LeadingCommaLineSkipped", "a,b\n,2\n1,2\n,", {{{"a", V(1)}, {"b", V(2)}}}},
                    CsvCase{"BlankLinesSkipped", "a\n\n1\n\n", {{{"a", V(1)}}}},
                    CsvCase{"FewerFieldsThanColumns", "a,b,c\n1,2", {{{"a", V(1)}, {"b", V(2)}}}},
                    CsvCase{"MoreFieldsThanColumns", "a\n1,2,3", {{{"a", V(1)}}}},
                    CsvCase{"RepeatedColumnLastWins", "a,a\n1,2", {{{"a", V(2)}}}},
                    CsvCase{"HeaderKeptUntouched", "\"a\",b\n1,2", {{{"\"a\"", V(1)}, {"b", V(2)}}}},
                    CsvCase{"EmptyFieldIsText", "a,b\n1,", {{{"a", V(1)}, {"b", V(std::string())}}}},
                    CsvCase{"ByteOrderMarkBeforeTheHeader",
                            "\xEF\xBB\xBFIndex,Text\n3,x",
                            {{{"Index", V(3)}, {"Text", V(std::string("x"))}}}},
                    CsvCase{"ByteOrderMarkOnlyAtTheStart",
                            "a\n\xEF\xBB\xBF"
                            "1",
                            {{{"a", V(std::string("\xEF\xBB\xBF"
                                                  "1"))}}}},
                    CsvCase{"Unicode",
                            "Index,Text\n0,\"낡은 상자다, 닫혀 있다.\"",
                            {{{"Index", V(0)}, {"Text", V(std::string("낡은 상자다, 닫혀 있다."))}}}}),
    [](const testing::TestParamInfo<CsvCase>& i) { return i.param.name; });

class CsvLineEnds : public testing::TestWithParam<const char*> {};

// Blank lines are skipped, so a pair read as two breaks would give these same rows. What fails
// here is an end that does not split, or one that leaves a stray character behind, such as x
// followed by a carriage return.
TEST_P(CsvLineEnds, AllSplitAlike) {
    std::string eol = GetParam();
    auto rows = GF::ParseCsv("a,b" + eol + "1,x" + eol + "2,y" + eol);
    std::vector<GF::CsvRow> expected = {{{"a", V(1)}, {"b", V(std::string("x"))}},
                                        {{"a", V(2)}, {"b", V(std::string("y"))}}};
    EXPECT_EQ(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvLineEnds, testing::Values("\r\n", "\n\r", "\n", "\r"));

TEST(Csv, MixedLineEndsNeverMakeRowsOfTheirPairs) {
    // The header is followed by four different ends, giving the rows 1, 2, 3 and 4; the last one
    // shows that nothing was lost or shifted on the way.
    auto rows = GF::ParseCsv("a\r\n1\n2\r3\n\r4");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].at("a"), V(4));
}

TEST(Csv, ReadsTextResourcesAndLogsTheIndexColumn) {
    GameTestEnv env(std::filesystem::path(DR_FIXTURES).parent_path() / "text" / "assets");
    auto rows = GF::Read("Text/Sample");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Text"), V(std::string("one, two")));
    EXPECT_EQ(rows[1].at("Text"), V(std::string("C:dir")));
    // Drops whatever the engine and the read have logged, so that the comparison below sees the
    // lines of TestCsv alone.
    env.log.clear();
    GF::TestCsv("Text/Sample");
    // One line for each row, whether its index is a number or a text.
    EXPECT_EQ(env.log, (std::vector<std::string>{"3", "four"}));
}

TEST(Csv, AMissingResourceReadsAsEmptyAndSaysWhich) {
    GameTestEnv env;
    // An empty result alone could also be a table without rows; the log line is what tells the two
    // apart.
    EXPECT_TRUE(GF::Read("Text/Klingon").empty());
    EXPECT_TRUE(env.LogMentions("Text/Klingon", "not found"));
}

TEST(Csv, TheKoreanTableLoads) {
    GameTestEnv env;
    auto rows = GF::Read("Text/Korean");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // at() throws when a row lacks the column, so a line with too few fields fails the test as
        // surely as a wrong type does.
        EXPECT_TRUE(std::holds_alternative<std::int32_t>(row.at("Index")));
        EXPECT_TRUE(std::holds_alternative<std::string>(row.at("Text")));
    }
}

TEST(Csv, LongLinesDoNotExhaustTheStack) {
    // Regex matching may recurse for each character, so a field of 20000 could use up the stack.
    // The line has one long field in quotes and one without.
    std::string line(20000, 'x');
    auto rows = GF::ParseCsv("a,b\n\"" + line + "\"," + line);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0].at("b")).size(), line.size());
}

}  // namespace

namespace {

// Long lines are split by counting quotes rather than by the regex; both must
// agree on every line, so the same table is read once short and once padded
// past the regex's length limit.
TEST(Csv, LongAndShortLinesSplitAlike) {
    // Each line ends in a text or empty field, never a number: the padding is appended there, and
    // std::get below throws for any other type.
    const std::vector<std::string> lines = {
        "1,plain,text", "2,\"quoted, with comma\",x", "3,\"a\"\"b\",c",
        "4,,empty",     "5,\"unclosed,tail",          "6,trailing,",
        "7,\"\",\"\"",
    };
    const std::string pad(3000, 'p');
    for (const auto& l : lines) {
        auto shortRows = GF::ParseCsv("Index,A,B\n" + l);
        auto longRows = GF::ParseCsv("Index,A,B\n" + l + pad);
        ASSERT_EQ(shortRows.size(), longRows.size()) << l;
        if (shortRows.empty()) continue;
        // The padding lands in the line's last field; every other field must match.
        std::vector<std::string> present;
        // Columns without a field are missing from the row, so the last filled one is looked up
        // instead of taken to be B.
        for (const char* key : {"Index", "A", "B"})
            if (shortRows[0].count(key)) present.push_back(key);
        ASSERT_FALSE(present.empty()) << l;
        for (size_t i = 0; i + 1 < present.size(); ++i)
            EXPECT_EQ(shortRows[0].at(present[i]), longRows[0].at(present[i]))
                << l << " column " << present[i];
        const auto& last = present.back();
        EXPECT_EQ(std::get<std::string>(longRows[0].at(last)),
                  std::get<std::string>(shortRows[0].at(last)) + pad)
            << l;
        // Catches a column that only one of the two ways of splitting produced.
        EXPECT_EQ(shortRows[0].size(), longRows[0].size()) << l;
    }
}

}  // namespace
