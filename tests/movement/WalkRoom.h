#pragma once
// A room with the character, its animation and footsteps, a lattice of path
// nodes and the path finder, for driving walks frame by frame.
#include <string>
#include <vector>

#include "NodeRoom.h"
#include "movement/MovePlayer.h"
#include "movement/NodeAStar.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace movement_test {

struct QuietLog {
    std::vector<std::string> lines;
    QuietLog() {
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~QuietLog() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    bool Has(const std::string& line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

struct WalkRoom {
    QuietLog log;
    NodeRoom room;  // owns the engine
    engine::Engine& engine = room.engine;
    MovePlayer* player = nullptr;
    NodeAStar* finder = nullptr;
    engine::GameObject* character = nullptr;
    std::vector<Node*> entered;  // NowNode after each change, in order

    explicit WalkRoom(float speed = 2) {
        character = engine.CreateObject("MovePlayer");
        character->tag = "Player";
        auto* anim = character->AddComponent<engine::Animator>();
        anim->SetController(engine::LoadAnimatorController("player"));
        auto* audio = character->AddComponent<engine::AudioSource>();
        audio->SetClip(engine::LoadAudioClip("footsteps"));
        audio->loop = true;
        character->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
        player = character->AddComponent<MovePlayer>();
        player->MoveSpeed = speed;
        player->Initalize();
    }
    engine::Animator& anim() const { return *player->MyAnim; }
    engine::AudioSource& audio() const { return *player->_audio; }
    engine::Vector2 pos() const { return character->transform.position().xy(); }
    void Place(float x, float y) { character->transform.localPosition = {x, y, 0}; }

    // Adds the path finder over the room's nodes, the character starting on `first`.
    void AddFinder(int first, float distance = 0.5f) {
        auto* o = engine.CreateObject("AStar");
        // Created inactive so the fields are in place before it wakes.
        o->SetActive(false);
        finder = o->AddComponent<NodeAStar>();
        finder->AstarParent = room.parent;
        finder->_distance = distance;
        finder->FirstNode = room.nodes[static_cast<size_t>(first)];
        o->SetActive(true);
        Frame();
        finder->move_player = player;
        player->NowNode = finder->FirstNode;
        Place(room.nodes[static_cast<size_t>(first)]->transform().position().x,
              room.nodes[static_cast<size_t>(first)]->transform().position().y);
    }
    void Frame() {
        Node* before = player->NowNode.Get();
        engine.Frame(1.0 / 60);
        if (player->NowNode.Get() != before) entered.push_back(player->NowNode.Get());
    }
    // Frames until the walk ends (or the limit); returns the frames run.
    int WalkUntilStopped(int limit = 2000) {
        int n = 0;
        while (player->isMoving && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    Node* node(int i) const { return room.nodes[static_cast<size_t>(i)]; }
};

}  // namespace movement_test
