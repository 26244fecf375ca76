#pragma once
// Builds rooms of path nodes for the movement tests.
#include <string>
#include <vector>

#include "movement/Node.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"

namespace movement_test {

struct NodeRoom {
    engine::Engine engine{engine::EngineConfig{}};
    engine::GameObject* parent = engine.CreateObject("Nodes");
    std::vector<Node*> nodes;

    // A node at world (x, y); its grid coordinates are filled in at once.
    Node* Add(float x, float y, NodeType type = NodeType::MOVE) {
        auto* o = engine.CreateObject("N" + std::to_string(nodes.size()), parent);
        o->tag = "Node";
        o->layer = 10;
        o->transform.localPosition = {x, y, 0};
        o->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
        auto* n = o->AddComponent<Node>();
        n->MyType = type;
        n->Start();
        nodes.push_back(n);
        return n;
    }
    // A cols x rows lattice 0.5 apart from (x0, y0), index = row * cols + col.
    void Lattice(int cols, int rows, float x0 = 0, float y0 = 0) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                Add(x0 + 0.5f * static_cast<float>(c), y0 + 0.5f * static_cast<float>(r));
    }
    std::vector<engine::Ref<Node>> Refs() const { return {nodes.begin(), nodes.end()}; }
    int IndexOf(const Node* n) const {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] == n) return static_cast<int>(i);
        return -1;
    }
    template <class List>
    std::vector<int> Indices(const List& list) const {
        std::vector<int> out;
        for (auto& n : list) out.push_back(IndexOf(&*n));
        return out;
    }
    static void Link(Node* a, Node* b) {
        a->Neighbor.emplace_back(b);
        b->Neighbor.emplace_back(a);
    }
};

}  // namespace movement_test
