/*
 * Checks the text form of the save records by calling the converters directly, without an engine,
 * files or enciphering. ToJson turns a vector of records into one object with an "Items" list, and
 * FromJson, told the record type by its template argument, turns such text back or throws a
 * SaveFormatError whose message names the fault. The place number has its own pair of converters,
 * since it is stored as plain decimal text. Two tables of cases feed the parameterised tests, one
 * for faulty documents and one for place texts.
 */
#include <gtest/gtest.h>

#include "data/CDataMgr.h"
#include "data/SaveJson.h"

namespace {

TEST(SaveJson, WritesMembersInFieldOrderWithoutWhitespace) {
    EXPECT_EQ(CDataMgr::ToJson(std::vector<ItemData>{{ItemType::GLOVES, true}, {ItemType::TROWEL, false}}),
              R"({"Items":[{"MyType":0,"isGain":true},{"MyType":1,"isGain":false}]})");
    EXPECT_EQ(CDataMgr::ToJson(std::vector<Diary>{{DiaryType::Ep2_Bed, true}}),
              R"({"Items":[{"MyType":55,"isOpen":true}]})");
    // 4294967295 is the largest unsigned 32-bit value; written through a signed int it would come
    // out as -1.
    EXPECT_EQ(CDataMgr::ToJson(std::vector<E_Data>{{EPISODE::EPISODE_2, 3, 4294967295u}}),
              R"({"Items":[{"MyEp":1,"MyKey":3,"openNum":4294967295}]})");
    EXPECT_EQ(CDataMgr::ToJson(std::vector<T_Data>{{1, true}}), R"({"Items":[{"MyKey":1,"isClear":true}]})");
    // An empty vector still writes the "Items" member, because FromJson rejects a document without
    // it.
    EXPECT_EQ(CDataMgr::ToJson(std::vector<M_Data>{}), R"({"Items":[]})");
}

// The float nearest to 0.3 is about 0.3000000119, and printing it as a double would show those
// digits. The shortest text that reads back to the same float is "0.3", and whole values lose
// their fraction, so 4.0f gives "4".
TEST(SaveJson, FloatsKeepTheirShortestForm) {
    EXPECT_EQ(
        CDataMgr::ToJson(std::vector<M_Data>{{MenuType::BGM, 0.5f},
                                             {MenuType::EFFECT, 0.3f},
                                             {MenuType::LANGUAGE, 4.0f},
                                             {MenuType::MOVE, -0.25f}}),
        R"({"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.3},{"MyKey":2,"Value":4},{"MyKey":3,"Value":-0.25}]})");
    auto back = CDataMgr::FromJson<M_Data>(R"({"Items":[{"MyKey":1,"Value":0.3}]})");
    ASSERT_EQ(back.size(), 1u);
    // The f suffix matters: the double 0.3 is not equal to the float read back.
    EXPECT_EQ(back[0].Value, 0.3f);
}

TEST(SaveJson, ReadsMembersInAnyOrderAndIgnoresExtras) {
    // There is an unknown member at both levels, "Version" beside the list and "note" inside the
    // record, and neither may raise a fault.
    auto items =
        CDataMgr::FromJson<E_Data>(R"({"Version":2,"Items":[{"openNum":7,"note":"x","MyKey":2,"MyEp":1}]})");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], (E_Data{EPISODE::EPISODE_2, 2, 7}));
}

TEST(SaveJson, RoundTripsEveryRecordKind) {
    // NONE here and DiaryType::MAX below show that the reader does not limit enums to real
    // episodes or diary entries; code using the records has to check that itself.
    std::vector<E_Data> events = {
        {EPISODE::EPISODE_1, 0, 0}, {EPISODE::EPISODE_2, 11, 3}, {EPISODE::NONE, 5, 9}};
    EXPECT_EQ(CDataMgr::FromJson<E_Data>(CDataMgr::ToJson(events)), events);
    std::vector<Diary> diary = {{DiaryType::Ep1_Box, true}, {DiaryType::MAX, false}};
    EXPECT_EQ(CDataMgr::FromJson<Diary>(CDataMgr::ToJson(diary)), diary);
    std::vector<M_Data> menu = {{MenuType::BGM, 0.125f}, {MenuType::MOVE, 1.f}};
    EXPECT_EQ(CDataMgr::FromJson<M_Data>(CDataMgr::ToJson(menu)), menu);
}

// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. `fault` is only a piece of the expected message, which leaves the rest of the
// wording free.
struct BadDoc {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const BadDoc& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* json;
    const char* fault;
};

class SaveJsonFaults : public testing::TestWithParam<BadDoc> {};

TEST_P(SaveJsonFaults, NameTheFault) {
    try {
        // FAIL is reached only if the faulty text was accepted. An exception of another type is
        // not caught below and fails the test as well.
        CDataMgr::FromJson<E_Data>(GetParam().json);
        FAIL() << "accepted " << GetParam().json;
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fault), std::string::npos) << e.what();
    }
}

// The numbers sit just outside what each type holds: 4294967296 is one more than an unsigned
// 32-bit key can be, and 3000000000 would fit unsigned but exceeds the 2147483647 of a signed
// enum. Records are counted from 0, so the second one is reported as "record 1".
INSTANTIATE_TEST_SUITE_P(
    SaveJson, SaveJsonFaults,
    testing::Values(
        BadDoc{"NotJson", R"({"Items":[)", "not JSON"}, BadDoc{"Array", "[]", "not a JSON object"},
        BadDoc{"NoItems", R"({"items":[]})", "no \"Items\""},
        BadDoc{"ItemsNotList", R"({"Items":{}})", "not a list"},
        BadDoc{"RecordNotObject", R"({"Items":[3]})", "record 0 is not an object"},
        BadDoc{"MissingMember", R"({"Items":[{"MyEp":0,"MyKey":1}]})", "no \"openNum\""},
        BadDoc{"WrongKind", R"({"Items":[{"MyEp":0,"MyKey":"1","openNum":0}]})", "not an integer"},
        BadDoc{"FractionalKey", R"({"Items":[{"MyEp":0,"MyKey":1.5,"openNum":0}]})", "not an integer"},
        BadDoc{"NegativeUnsigned", R"({"Items":[{"MyEp":0,"MyKey":-1,"openNum":0}]})", "out of range"},
        BadDoc{"TooLargeUnsigned", R"({"Items":[{"MyEp":0,"MyKey":4294967296,"openNum":0}]})",
               "out of range"},
        BadDoc{"EnumBeyond32Bits", R"({"Items":[{"MyEp":3000000000,"MyKey":1,"openNum":0}]})",
               "out of range"},
        BadDoc{"SecondRecordBad", R"({"Items":[{"MyEp":0,"MyKey":1,"openNum":0},{}]})", "record 1"}),
    [](const testing::TestParamInfo<BadDoc>& i) { return i.param.name; });

TEST(SaveJson, BoolsMustBeBooleans) {
    EXPECT_THROW(CDataMgr::FromJson<ItemData>(R"({"Items":[{"MyType":0,"isGain":1}]})"), SaveFormatError);
    EXPECT_THROW(CDataMgr::FromJson<M_Data>(R"({"Items":[{"MyKey":0,"Value":"0.5"}]})"), SaveFormatError);
    // 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38, so it must be
    // refused rather than become infinity.
    EXPECT_THROW(CDataMgr::FromJson<M_Data>(R"({"Items":[{"MyKey":0,"Value":1e300}]})"), SaveFormatError);
}

// `value` is read only when `ok` is true; the 0 in the rejected rows has no meaning.
struct PlaceCase {
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
    const char* text;
    bool ok;
    int value;
};

class PlaceText : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceText, OnlyPlainDecimalIntegers) {
    const auto& c = GetParam();
    if (c.ok) {
        EXPECT_EQ(SaveJson::PlaceFromText(c.text), c.value);
        // Accepted texts must also come back unchanged, so a row marked ok has to be in the form
        // PlaceToText writes, without leading zeros.
        EXPECT_EQ(SaveJson::PlaceToText(c.value), c.text);
    } else {
        EXPECT_THROW(SaveJson::PlaceFromText(c.text), SaveFormatError) << c.text;
    }
}

// 2147483647 is the largest int and the next number up must be refused. Blanks, a line end and a
// plus sign are refused too, not skipped.
INSTANTIATE_TEST_SUITE_P(SaveJson, PlaceText,
                         testing::Values(PlaceCase{"0", true, 0}, PlaceCase{"2", true, 2},
                                         PlaceCase{"-7", true, -7}, PlaceCase{"2147483647", true, 2147483647},
                                         PlaceCase{"", false, 0}, PlaceCase{"-", false, 0},
                                         PlaceCase{" 2", false, 0}, PlaceCase{"2\n", false, 0},
                                         PlaceCase{"+2", false, 0}, PlaceCase{"2.0", false, 0},
                                         PlaceCase{"two", false, 0}, PlaceCase{"2147483648", false, 0}));

}  // namespace
