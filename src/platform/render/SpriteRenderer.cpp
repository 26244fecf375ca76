/*
 * Turns sprite renderers into draw commands in target pixels, where y runs down from the top.
 * Collect works out the size and pivot from the picture, the object's scale and the view, then
 * appends one sprite command or hands over to CollectTiles, which fills an area with copies.
 * Bounds gives the same extent in world units, and AddQuad serves drawings made of plain coloured
 * shapes.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Reflect.h"
#include "platform/render/RenderComponents.h"

namespace engine {

void DrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = color;
    cmd.firstVertex = static_cast<int>(vertices.size());
    cmd.vertexCount = 6;
    // Two triangles sharing the edge from a to c, so the corners must be given in order around the
    // quad.
    for (Vector2 p : {a, b, c, a, c, d}) vertices.push_back({p, color});
    // Neighbouring quads of one line merge into one call.
    if (!commands.empty() && commands.back().kind == DrawCommand::Kind::Triangles &&
        commands.back().firstVertex + commands.back().vertexCount == cmd.firstVertex) {
        // The new vertices already follow the last command's, so raising its count is enough. A
        // sprite command in between ends the run, which keeps the drawing order.
        commands.back().vertexCount += 6;
        return;
    }
    commands.push_back(cmd);
}

namespace {
// The picture's pivot as a fraction of its size; a mirrored scale mirrors it too.
Vector2 MirroredPivot(const SpriteData& d, Vector3 scale) {
    // With a pivot of 0.25 and a scale of -1 the result is 0.75, so the same point of the art
    // stays on the object's position.
    return {scale.x < 0 ? 1 - d.pivot.x : d.pivot.x, scale.y < 0 ? 1 - d.pivot.y : d.pivot.y};
}
}  // namespace

void SpriteRenderer::Collect(DrawList& out, const WorldView& view) const {
    const SpriteData* d = sprite.data();
    if (!d || d->pixelsPerUnit <= 0 || color.a <= 0) return;
    Vector3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    Vector3 pos = transform().position();

    float w = d->rect.width / d->pixelsPerUnit * std::fabs(scale.x) * view.pixelsPerUnit;
    float h = d->rect.height / d->pixelsPerUnit * std::fabs(scale.y) * view.pixelsPerUnit;
    Vector2 anchor = view.ToTarget({pos.x, pos.y});
    const auto [px, py] = MirroredPivot(*d, scale);

    // Without a positive size in both directions a tiled renderer draws as a single picture;
    // Bounds makes the same test and the two must agree.
    if (tiled && size.x > 0 && size.y > 0) {
        CollectTiles(out, view, anchor, {std::fabs(scale.x), std::fabs(scale.y)}, px, py);
        return;
    }

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.sprite = d;
    cmd.source = d->rect;
    // Measured from the box's top-left, while py counts from the bottom. A 16 by 32 box with pivot
    // (0.5, 0) gives (8, 32); with the anchor at (100.3, 90) the box then starts at (92, 58).
    cmd.pivot = {px * w, (1 - py) * h};
    // Whole target pixels keep the art from shimmering as things move.
    cmd.box = {std::round(anchor.x - cmd.pivot.x), std::round(anchor.y - cmd.pivot.y), w, h};
    cmd.angle = -transform().worldRotationZ();
    // A mirrored scale and flipX cancel each other out. Only the scale moves the pivot; flipX
    // mirrors the picture within its box.
    cmd.flipX = flipX != (scale.x < 0);
    cmd.flipY = flipY != (scale.y < 0);
    cmd.color = color;
    out.commands.push_back(cmd);
}

// The box starts at its bottom-left corner, with y up, and leaves the object's rotation out.
Rect SpriteRenderer::Bounds() const {
    const SpriteData* d = sprite.data();
    if (!d || d->pixelsPerUnit <= 0) return {};
    Vector3 scale = transform().lossyScale();
    Vector3 pos = transform().position();
    Vector2 extent = tiled && size.x > 0 && size.y > 0 ? size : sprite.worldSize();
    float w = extent.x * std::fabs(scale.x), h = extent.y * std::fabs(scale.y);
    const auto [px, py] = MirroredPivot(*d, scale);
    return {pos.x - px * w, pos.y - py * h, w, h};
}

void SpriteRenderer::CollectTiles(DrawList& out, const WorldView& view, Vector2 anchor, Vector2 scale,
                                  float px, float py) const {
    const SpriteData* d = sprite.data();
    // Tiles are laid unturned and unmirrored: rooms do not rotate.
    float unit = view.pixelsPerUnit / d->pixelsPerUnit;  // target pixels per picture pixel
    float tileW = d->rect.width * unit * scale.x, tileH = d->rect.height * unit * scale.y;
    float areaW = size.x * view.pixelsPerUnit * scale.x, areaH = size.y * view.pixelsPerUnit * scale.y;
    // Keeps the loops below finite: a tile of zero size would never advance them, and a tiny one
    // would flood the list with commands.
    if (tileW < 0.5f || tileH < 0.5f) return;
    // Only the area's corner is rounded; tiles are placed by offset from it, so neighbours share
    // their edges even when a tile's size is not whole.
    float left = std::round(anchor.x - px * areaW), top = std::round(anchor.y - (1 - py) * areaH);
    // The 0.01 stops rounding errors from adding a sliver of a tile at the end. An area of 40 with
    // tiles of 16 gets 16, 16 and a cut one of 8.
    for (float y = 0; y < areaH - 0.01f; y += tileH) {
        float h = std::min(tileH, areaH - y);
        for (float x = 0; x < areaW - 0.01f; x += tileW) {
            float w = std::min(tileW, areaW - x);
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.sprite = d;
            // A cut tile shows the top-left part of the picture.
            cmd.source = {d->rect.x, d->rect.y, std::round(d->rect.width * w / tileW),
                          std::round(d->rect.height * h / tileH)};
            cmd.box = {left + x, top + y, w, h};
            cmd.flipX = flipX;
            cmd.flipY = flipY;
            cmd.color = color;
            out.commands.push_back(cmd);
        }
    }
}

// The base is registered with the sorting fields, and SpriteRenderer names it as its parent and
// lists only its own.
ENGINE_REGISTER(Renderer2D, Component,
                .Field("sortingLayerName", &Renderer2D::sortingLayerName)
                    .Field("sortingOrder", &Renderer2D::sortingOrder))

ENGINE_REGISTER(SpriteRenderer, Renderer2D,
                .Field("sprite", &SpriteRenderer::sprite)
                    .Field("color", &SpriteRenderer::color)
                    .Field("flipX", &SpriteRenderer::flipX)
                    .Field("flipY", &SpriteRenderer::flipY)
                    .Field("tiled", &SpriteRenderer::tiled)
                    .Field("size", &SpriteRenderer::size))

void LinkSpriteRenderer() {}

}  // namespace engine
