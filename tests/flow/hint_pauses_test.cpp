// At every pause of the guest room's walkthrough, of a walk through it in
// another order, and of the whole game in one sitting (both rooms), the step the notebook's hint offers is
// one not done whose needs are met, and every step the walk has done by then counts as done: the hint file's
// conditions say of the room what the room is. The walks are the real replays (real input, frame by frame as
// a headless run plays them); their "# check T STEP" lines name the step each pause follows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/HintBook.h"
#include "data/Preferences.h"
#include "flow/RoomHints.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/app/Replay.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/render/Painter.h"

namespace {

// The hint steps each step of the walk writers does.
const std::map<std::string, std::vector<std::string>> kDoes = {
    {"step_cabinet_and_craw", {"cabinet", "crowbar"}},
    {"step_cloth", {"sheet", "scissors"}},
    {"step_bear_and_box", {"bear", "box"}},
    {"step_shovel", {"shovel"}},
    {"step_plant", {"leaves", "dig"}},
    {"step_trash", {"bin_search", "bin_clue"}},
    {"step_calendar", {"star"}},
    {"step_diary", {"diary"}},
    {"step_ship_and_flower", {"ship", "water", "ship_key"}},
    {"step_drawer", {"drawer"}},
    {"step_lock", {"lock"}},
    {"step_door", {}},  // the walk goes upstairs: the hints there answer for that room
    // Upstairs (scripts/make_episode2_walks.py's steps, as the whole game names them).
    {"bookshelf", {"book", "hair_tie"}},
    {"light", {"light"}},
    {"tea_table", {"matches"}},
    {"candle", {"candle"}},
    {"lamps", {"lamps"}},
    {"dollhouse", {"dollhouse_key"}},
    {"wardrobe", {"wardrobe"}},
    {"frog_bin", {"frog"}},
    {"glass_cabinet", {}},
    {"mirror", {}},
    {"violin", {}},
    {"tray", {}},
    {"flowers", {}},
    {"slippers", {}},
    {"shoes", {}},
};

// Lays the interface out as a headless run does on frames it does not draw.
class NoPainter : public engine::Painter {
public:
    engine::Vector2 OutputSize() const override { return {1280, 720}; }
    void FillRect(engine::Rect, engine::Color) override {}
    void DrawSprite(const engine::Sprite&, engine::Rect, engine::Color, bool, bool) override {}
    void DrawText(std::string_view, engine::Rect, const engine::TextStyle&) override {}
    engine::Vector2 MeasureText(std::string_view, const engine::TextStyle&, float) override { return {}; }
    void SetClip(std::optional<engine::Rect>) override {}
};

struct Check {
    double time;
    std::string step;
    // (episode, key, progress) as the saves must hold them: "key=n" downstairs, "key:n" upstairs.
    std::vector<std::tuple<EPISODE, int, int>> progress;
};

std::vector<Check> ChecksOf(const std::string& text) {
    std::vector<Check> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# check ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        Check c;
        words >> c.time >> c.step;
        std::string kv;
        while (words >> kv)
            if (auto at = kv.find_first_of("=:"); at != std::string::npos)
                c.progress.emplace_back(kv[at] == '=' ? EPISODE::EPISODE_1 : EPISODE::EPISODE_2,
                                        std::stoi(kv.substr(0, at)), std::stoi(kv.substr(at + 1)));
        out.push_back(c);
    }
    return out;
}

class HintPauses : public ::testing::TestWithParam<const char*> {};

TEST_P(HintPauses, TheStepOfferedAtEachPauseIsOpenAndTheWalksStepsAreDone) {
    const std::string file = std::string(DR_FIXTURES) + "/replays/" + GetParam();
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::app::ParseReplay(text.str(), file);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const std::vector<Check> checks = ChecksOf(text.str());
    ASSERT_FALSE(checks.empty()) << file << " has no checked pauses";

    GameTestEnv env;
    if (std::string(GetParam()) != "whole_game.txt") {
        // As the guest room's walkthroughs start: the tutorial done, texts printed whole.
        env.WritePlain("TutoData.json", R"({"Items":[{"MyKey":1,"isClear":true}]})");
        engine::Files::WriteAllText(env.dir / Preferences::kFileName,
                                    R"({"textSpeed":3,"fullScreen":false})");
    }
    Preferences::Forget();
    ASSERT_TRUE(env.engine->LoadSceneNow(0));

    engine::app::ReplayPlayer player(std::move(*parsed.replay));
    NoPainter painter;
    std::map<std::string, std::set<std::string>> walkedIn;  // by room
    size_t next = 0, pauses = 0;
    bool wasPaused = false;
    for (std::uint64_t frame = 0; frame < 60 * 1200 && !player.finished(); ++frame) {
        const double runTime = static_cast<double>(frame) / 60;
        auto error = player.DeliverDue(*env.engine, runTime);
        ASSERT_FALSE(error) << *error;
        const bool paused = env.engine->applicationPaused();
        if (paused && !wasPaused && next < checks.size() && checks[next].time >= runTime - 0.01 &&
            checks[next].time <= runTime + 1.0) {
            const Check& c = checks[next++];
            ++pauses;
            SCOPED_TRACE("the pause after " + c.step);
            auto does = kDoes.find(c.step);
            ASSERT_NE(does, kDoes.end()) << "no hint steps known for the walk's " << c.step;
            GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
            ASSERT_NE(player, nullptr);
            for (auto [episode, key, value] : c.progress) {
                E_Data* record = player->FindEvent(episode, key);
                ASSERT_TRUE(record && static_cast<int>(record->openNum) == value)
                    << "the walk drifted: object " << key << " holds " << (record ? record->openNum : 0u)
                    << ", not " << value;
            }
            RoomHints* room = RoomHints::Instance.Get();
            ASSERT_NE(room, nullptr);
            const HintBook* book = room->Book();
            ASSERT_NE(book, nullptr) << room->LoadError();
            std::set<std::string>& walked = walkedIn[book->room()];
            walked.insert(does->second.begin(), does->second.end());
            for (const auto& id : walked) {
                const HintStep* s = book->Find(id);
                ASSERT_NE(s, nullptr) << id;
                EXPECT_TRUE(book->Done(*s, room->Facts()))
                    << "the walk did " << id << ", the hints think not";
            }
            const HintStep* offered = book->Offer(room->Facts());
            ASSERT_NE(offered, nullptr) << "the hints offer nothing while the room is not finished";
            EXPECT_FALSE(book->Done(*offered, room->Facts())) << offered->id;
            EXPECT_TRUE(book->Ready(*offered, room->Facts())) << offered->id;
            EXPECT_EQ(walked.count(offered->id), 0u)
                << "the hint offers " << offered->id << ", which the walk did";
        }
        wasPaused = paused;
        if (env.engine->quitRequested()) break;
        env.engine->Frame(1.0 / 60);
        engine::DrawOverlayPasses(*env.engine, painter);
    }
    EXPECT_EQ(pauses, checks.size()) << "not every checked pause of the walk was reached";
}

INSTANTIATE_TEST_SUITE_P(Walks, HintPauses,
                         ::testing::Values("episode1_walk.txt", "hints_other_order.txt", "whole_game.txt"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string n = p.param;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
