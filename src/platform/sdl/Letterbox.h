#pragma once
// Where the game area sits in the output: the reference resolution scaled by
// the largest whole factor that fits, centred with black bars around it. Only
// an output smaller than the reference gets the largest fitting size instead,
// still scaled by nearest neighbour.
#include <optional>

#include "platform/Math.h"

namespace engine {

struct GameArea {
    int x = 0, y = 0;  // top-left in output pixels
    int width = 0, height = 0;
    float scale = 1;  // output pixels per reference pixel

    bool Contains(Vector2 outputPoint) const {
        return outputPoint.x >= static_cast<float>(x) && outputPoint.x < static_cast<float>(x + width) &&
               outputPoint.y >= static_cast<float>(y) && outputPoint.y < static_cast<float>(y + height);
    }
    // An output point (origin top-left) as a game point (origin bottom-left of the area).
    Vector2 ToGame(Vector2 outputPoint) const {
        return {outputPoint.x - static_cast<float>(x), static_cast<float>(y + height) - outputPoint.y};
    }
    // A game rectangle (origin bottom-left) in output pixels (origin top-left).
    Rect ToOutput(Rect game) const {
        return {static_cast<float>(x) + game.x, static_cast<float>(y + height) - game.y - game.height,
                game.width, game.height};
    }
};

GameArea ComputeGameArea(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight);

}  // namespace engine
