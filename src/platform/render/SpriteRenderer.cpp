#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/Reflect.h"

namespace engine {

void DrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = color;
    cmd.firstVertex = static_cast<int>(vertices.size());
    cmd.vertexCount = 6;
    for (Vector2 p : {a, b, c, a, c, d}) vertices.push_back({p, color});
    // Neighbouring quads of one line merge into one call.
    if (!commands.empty() && commands.back().kind == DrawCommand::Kind::Triangles &&
        commands.back().firstVertex + commands.back().vertexCount == cmd.firstVertex) {
        commands.back().vertexCount += 6;
        return;
    }
    commands.push_back(cmd);
}

void SpriteRenderer::Collect(DrawList& out, const WorldView& view) const {
    const SpriteData* d = sprite.data();
    if (!d || d->pixelsPerUnit <= 0 || color.a <= 0) return;
    Vector3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    Vector3 pos = transform().position();

    float w = d->rect.width / d->pixelsPerUnit * std::fabs(scale.x) * view.pixelsPerUnit;
    float h = d->rect.height / d->pixelsPerUnit * std::fabs(scale.y) * view.pixelsPerUnit;
    Vector2 anchor = view.ToTarget({pos.x, pos.y});
    // A mirrored scale mirrors the pivot too.
    float px = scale.x < 0 ? 1 - d->pivot.x : d->pivot.x;
    float py = scale.y < 0 ? 1 - d->pivot.y : d->pivot.y;

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.sprite = d;
    cmd.source = d->rect;
    cmd.pivot = {px * w, (1 - py) * h};
    // Whole target pixels keep the art from shimmering as things move.
    cmd.box = {std::round(anchor.x - cmd.pivot.x), std::round(anchor.y - cmd.pivot.y), w, h};
    cmd.angle = -transform().worldRotationZ();
    cmd.flipX = flipX != (scale.x < 0);
    cmd.flipY = flipY != (scale.y < 0);
    cmd.color = color;
    out.commands.push_back(cmd);
}

ENGINE_REGISTER(Renderer2D, Component,
    .Field("sortingLayerName", &Renderer2D::sortingLayerName)
    .Field("sortingOrder", &Renderer2D::sortingOrder))

ENGINE_REGISTER(SpriteRenderer, Renderer2D,
    .Field("sprite", &SpriteRenderer::sprite)
    .Field("color", &SpriteRenderer::color)
    .Field("flipX", &SpriteRenderer::flipX)
    .Field("flipY", &SpriteRenderer::flipY))

}  // namespace engine
