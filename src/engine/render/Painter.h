#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"

#include <array>
#include <span>

class Texture;

NAMED_ENUM(Blend, Normal, Add);

struct Vertex
{
    Vec2 m_Position;
    // From 0 to 1 over the texture, from its top left.
    Vec2 m_Uv;
    Color m_Color;
};

Vertex Lerp(const Vertex& from, const Vertex& to, float t);

// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

// An upright quad that shows the part of a picture between two texture coordinates.
Quad MakeQuad(const Rect& rect, Color color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});

// What a graphic draws with. Positions are in the graphic's local units; the painter applies the node's transform,
// its groups' alpha and its masks, and batches the result.
class Painter
{
public:
    // The node's rectangle around its pivot.
    virtual const Rect& Area() const = 0;
    virtual const Affine& ToCanvas() const = 0;
    // Screen pixels for one local unit, to pick a fitting size of picture or glyph.
    virtual float PixelsPerUnit() const = 0;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    // The whole sprite over `rect`, which `transform` then places in local units.
    virtual void DrawSprite(Sprite sprite, const Rect& rect, Color color, const Affine& transform = {},
                            Blend blend = Blend::Normal) = 0;
    // Quads whose uv run from 0 to 1 over the sprite; an empty sprite draws plain colour.
    virtual void DrawSpriteQuads(Sprite sprite, std::span<const Quad> quads, Blend blend = Blend::Normal) = 0;
    virtual void DrawQuads(const Texture& texture, std::span<const Quad> quads, Blend blend = Blend::Normal) = 0;

protected:
    ~Painter() = default;
};
