/*
 * Fills in a node's lattice cell, from values handed in or from where its object stands at start.
 */
#include "movement/Node.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Node, GameFramework, .Field("PlayerExist", &Node::PlayerExist).Field("MyType", &Node::MyType))

void Node::SetNode(bool isWall, engine::Vector3 /*a_Pos*/, int a_gridX, int a_gridY) {
    MyType = isWall ? NodeType::BLOCK : NodeType::MOVE;
    gridX = a_gridX;
    gridY = a_gridY;
}

void Node::Start() {
    Position = transform().position();
    gridX = GridCoordinate(Position.x);
    gridY = GridCoordinate(Position.y);
}

int Node::GridCoordinate(float world) {
    // The cast drops the fraction: 1.3 gives 2, while 0.3 and -0.3 both give 0.
    return static_cast<int>(2.0f * world);
}
