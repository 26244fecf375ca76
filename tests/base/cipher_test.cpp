#include <gtest/gtest.h>

#include "base/GameFramework.h"

namespace {

// Expected texts come from the openssl command line:
//   openssl enc -aes-128-cbc -K <key hex, zero-filled> -iv <same> -base64 -A
struct Known {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Known& c, std::ostream* os) { *os << '"' << c.plain << '"'; }
    const char* plain;
    const char* key;
    const char* base64;
};

class CipherKnownAnswer : public testing::TestWithParam<Known> {};

TEST_P(CipherKnownAnswer, MatchesOpenSslCommandLine) {
    const Known& k = GetParam();
    EXPECT_EQ(GameFramework::Encrypt(k.plain, k.key), k.base64);
    auto back = GameFramework::Decrypt(k.base64, k.key);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, k.plain);
}

INSTANTIATE_TEST_SUITE_P(SaveCipher, CipherKnownAnswer,
                         testing::Values(
                             // An empty text is one padding block: 24 characters ending in "==".
                             Known{"", "lamp", "G6pcHzX8Jv7sBLfMbN5aPQ=="},
                             // A one-digit place is one block as well.
                             Known{"2", "lamp", "S8HKJWi8ymE5oeOqlqqfGQ=="},
                             // The tutorial file: 39 bytes padded to 48, 64 characters.
                             Known{R"({"Items":[{"MyKey":1,"isClear":false}]})", "lamp",
                                   "9iZS8TEt6Vp6jD7H3jPiAWyMuD5Wuxdzhq6uURLoj+6Du1+r1fCnaVxdqKYo/mTY"},
                             // UTF-8 text is enciphered as its bytes.
                             Known{"여기", "lamp", "38Jso7hj8tMwgWYGjue4qA=="},
                             // A 20-letter key text is cut to its first 16 bytes.
                             Known{"2", "abcdefghijklmnopqrst", "oslHzGn/p6+FrDWrggpB3Q=="},
                             Known{"2", "abcdefghijklmnop", "oslHzGn/p6+FrDWrggpB3Q=="}));

TEST(SaveCipher, TutorialFileIsAlways64Characters) {
    for (const char* plain :
         {R"({"Items":[{"MyKey":1,"isClear":false}]})", R"({"Items":[{"MyKey":1,"isClear":true}]})"})
        EXPECT_EQ(GameFramework::Encrypt(plain, "wick").size(), 64u) << plain;
}

TEST(SaveCipher, ShortKeyIsZeroFilledNotRepeated) {
    // "lamp" and "lamplamplamplamp" would agree if the key were repeated.
    EXPECT_NE(GameFramework::Encrypt("2", "lamp"), GameFramework::Encrypt("2", "lamplamplamplamp"));
    EXPECT_EQ(GameFramework::Encrypt("2", "lamp"), GameFramework::Encrypt("2", std::string("lamp\0\0\0", 7)));
}

struct BadText {
    friend void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
    const char* fault;
};

class DecryptFaults : public testing::TestWithParam<BadText> {};

TEST_P(DecryptFaults, ReportNothingAndTheFault) {
    std::string error;
    auto plain = GameFramework::Decrypt(GetParam().text, "lamp", &error);
    EXPECT_FALSE(plain.has_value());
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(SaveCipher, DecryptFaults,
                         testing::Values(BadText{"Empty", "", "empty"},
                                         BadText{"NotQuads", "G6pcHzX8Jv7sBLfMbN5aPQ=", "not Base64"},
                                         BadText{"BadCharacter", "G6pcHzX8Jv7sBLfMbN5a*Q==", "not Base64"},
                                         BadText{"LineBreak", "G6pcHzX8Jv7sBLf\nbN5aPQ==", "not Base64"},
                                         BadText{"PaddingInside", "G6pc=zX8Jv7sBLfMbN5aPQ==", "not Base64"},
                                         // 12 bytes: not a whole cipher block.
                                         BadText{"Truncated", "G6pcHzX8Jv7sBLfM", "truncated"},
                                         BadText{"OtherKey",
                                                 "oslHzGn/p6+FrDWrggpB3Q==", "does not decipher"}),
                         [](const testing::TestParamInfo<BadText>& i) { return i.param.name; });

TEST(SaveCipher, RoundTripsLongUnicodeText) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "저장 save " + std::to_string(i) + ";";
    auto back = GameFramework::Decrypt(GameFramework::Encrypt(text, "violet"), "violet");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
}

}  // namespace
