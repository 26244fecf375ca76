/*
 * Checks how the language manager switches language, tells its listeners, and loads and saves the
 * choice through the options. A fixture builds a scene with one TextMgr and takes it from
 * TextMgr::Instance. From there ChangeLanguage sets MyType and calls the registered callbacks,
 * while LoadLanOption and SaveLanOption go through the option manager. Registrations are made
 * through static functions with a component as their owner, so several tests remove theirs before
 * they end.
 */
#include <gtest/gtest.h>

#include "data/COptionMgr.h"
#include "data/GameTestEnv.h"
#include "text/TextMgr.h"

namespace {

using GF = GameFramework;

// Being a component matters here: it is the owner a registration is tied to, so destroying its
// object is what ends the calls.
struct Listener : engine::Component {
    std::vector<LanguageType> heard;
};

// Creates the scene in the constructor, so the manager is there before any test body runs. The
// parameterised tests further down inherit the same setup.
class LanguageManager : public testing::Test {
protected:
    LanguageManager() {
        env.Build({{{"name", "Text"}, {"components", {{{"type", "TextMgr"}}}}}});
        mgr = TextMgr::Instance.Get();
    }
    // The callback keeps a bare pointer to the listener, so it must not run once the object is
    // destroyed. DestroyedListenersAreNeverCalled checks exactly that.
    Listener* NewListener(const std::string& name) {
        auto* l = env.engine->CreateObject(name)->AddComponent<Listener>();
        TextMgr::AddChangeLan(l, [l](LanguageType t) { l->heard.push_back(t); });
        return l;
    }
    GameTestEnv env;
    TextMgr* mgr = nullptr;
};

TEST_F(LanguageManager, PublishesItselfWhenCreated) {
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name, "Text");
}

// The manager starts in Korean, so the first call is a real change to number 1, English. The
// second finds that language already set and calls nobody.
TEST_F(LanguageManager, TheSameLanguageTwiceNotifiesOnce) {
    Listener* l = NewListener("A");
    mgr->ChangeLanguage(1);
    mgr->ChangeLanguage(1);
    EXPECT_EQ(l->heard, std::vector<LanguageType>{LanguageType::ENGLISH});
    EXPECT_EQ(mgr->MyType, LanguageType::ENGLISH);
}

// One component may register more than once and is then called once for each registration.
// Removing one takes out the earliest, so a, b, a becomes b, a. The two calls use different
// numbers because repeating a language would notify nobody.
TEST_F(LanguageManager, ListenersAreCalledOncePerRegistrationInOrder) {
    std::vector<std::string> order;
    auto* a = env.engine->CreateObject("A")->AddComponent<Listener>();
    auto* b = env.engine->CreateObject("B")->AddComponent<Listener>();
    TextMgr::AddChangeLan(a, [&](LanguageType) { order.push_back("a"); });
    TextMgr::AddChangeLan(b, [&](LanguageType) { order.push_back("b"); });
    TextMgr::AddChangeLan(a, [&](LanguageType) { order.push_back("a"); });
    mgr->ChangeLanguage(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
    order.clear();
    TextMgr::RemoveChangeLan(a);  // one registration goes
    mgr->ChangeLanguage(3);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    // These callbacks refer to the local order list, so none of them may stay registered after the
    // test returns.
    TextMgr::RemoveAllChangeLan(a);
    TextMgr::RemoveAllChangeLan(b);
    EXPECT_EQ(TextMgr::ChangeLanCount(), 0u);
}

TEST_F(LanguageManager, DestroyedListenersAreNeverCalled) {
    Listener* gone = NewListener("Gone");
    Listener* kept = NewListener("Kept");
    env.engine->Destroy(gone->gameObject());
    // The frame completes the destruction, so the change below runs with one owner already gone.
    // Its registration has to disappear as well, which leaves a count of 1.
    env.Frames(1);
    mgr->ChangeLanguage(4);
    EXPECT_EQ(kept->heard, std::vector<LanguageType>{LanguageType::SPAIN});
    EXPECT_EQ(TextMgr::ChangeLanCount(), 1u);
    TextMgr::RemoveAllChangeLan(kept);
}

TEST_F(LanguageManager, WithNoListenersOnlyTheLanguageChanges) {
    mgr->ChangeLanguage(3);
    EXPECT_EQ(mgr->MyType, LanguageType::CHINA);
}

// Valid numbers run from 0, Korean, to 4, Spanish, so 5 and -1 are the nearest ones on either
// side. A refused number leaves the language as it was and calls no listener.
TEST_F(LanguageManager, NumbersOutsideTheFiveLanguagesAreRefused) {
    Listener* l = NewListener("A");
    mgr->ChangeLanguage(5);
    mgr->ChangeLanguage(-1);
    EXPECT_EQ(mgr->MyType, LanguageType::KOREAN);
    EXPECT_TRUE(l->heard.empty());
    EXPECT_TRUE(env.LogMentions("language number 5"));
    TextMgr::RemoveAllChangeLan(l);
}

struct Stored {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Stored& c, std::ostream* os) { *os << "stored " << c.value; }
    float value;
    LanguageType expected;
};

class LanguageFromOptions : public LanguageManager, public testing::WithParamInterface<Stored> {};

// Options are stored as floats, so the language number is cut down to a whole one and not rounded:
// 2.9 gives 2, Japanese, and not 3. A stored 9 names no language, and the manager stays Korean.
TEST_P(LanguageFromOptions, DropsTheFraction) {
    auto& options = GF::g_kOptionMgr();
    options.MakeNew();
    options.SetData(MenuType::LANGUAGE, GetParam().value);
    mgr->LoadLanOption();
    EXPECT_EQ(mgr->MyType, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TextMgr, LanguageFromOptions,
                         testing::Values(Stored{3.0f, LanguageType::CHINA}, Stored{2.9f, LanguageType::JAPAN},
                                         Stored{0.0f, LanguageType::KOREAN},
                                         Stored{4.0f, LanguageType::SPAIN},
                                         Stored{9.0f, LanguageType::KOREAN}));

TEST_F(LanguageManager, SavesTheLanguageAsAFloatInItsSlot) {
    auto& options = GF::g_kOptionMgr();
    options.MakeNew();
    mgr->ChangeLanguage(static_cast<int>(LanguageType::SPAIN));
    mgr->SaveLanOption();
    // The language lives in slot 2. Slot 0 is checked too, to show that saving wrote to no slot
    // but its own.
    EXPECT_EQ(options.MyOptions[2].Value, 4.0f);
    EXPECT_EQ(options.MyOptions[0].Value, 0.5f);
    // The options manager collects it the same way when the options are saved.
    mgr->ChangeLanguage(1);
    options.SaveOptionData();
    EXPECT_EQ(options.MyOptions[2].Value, 1.0f);
}

// Only the table of the current language is filled. The English one stays empty because nothing
// has switched to English.
TEST_F(LanguageManager, InitializeLoadsTheKoreanTable) {
    mgr->Initialize();
    EXPECT_FALSE(mgr->K_ObjTxtData.empty());
    EXPECT_TRUE(mgr->E_ObjTxtData.empty());
}

}  // namespace
