#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

// The sprites that are on the graphics card. A level of a sprite is put on a shared page when it is first drawn, so
// a screen pays only for what it shows, and art from any folder is drawn in one batch.
class Atlas
{
public:
    struct Region
    {
        const Texture* m_Texture = nullptr;
        // The part of the sprite that is not clear, in coordinates from 0 to 1 from its top left.
        Rect m_Used;
        // From those coordinates to the texture's.
        Vec2 m_UvScale;
        Vec2 m_UvOffset;
    };

    // Frees all pages; what is still on show comes back with the next frame. It happens by itself on a change of
    // scene, and when the pages have grown large and hold mostly what is no longer drawn.
    static void ReleaseUnused();

    // Regions stay on their pages until the next call.
    void BeginFrame();
    // `pixelsPerUnit` is how many screen pixels a canvas unit of the sprite's own size is drawn over.
    Region Place(Sprite sprite, float pixelsPerUnit);
    size_t TextureBytes() const;

private:
    struct Shelf
    {
        Vec2Int m_Free;
        int m_Height = 0;
    };

    struct Page
    {
        std::unique_ptr<Texture> m_Texture;
        std::vector<Shelf> m_Shelves;
        int m_FreeY = 0;
    };

    struct Slot
    {
        Region m_Region;
        size_t m_Bytes = 0;
        int m_LastFrame = -1;
    };

    struct Spot
    {
        Texture* m_Texture;
        Vec2Int m_Position;
    };

    void Release();
    Slot Upload(const SpriteData& sprite, int level);
    Spot Allocate(Vec2Int size);
    static std::optional<Vec2Int> AllocateOn(Page& page, Vec2Int size);

    std::vector<Page> m_Pages;
    // For each level of each sprite.
    std::vector<Slot> m_Slots;
    LifeToken m_RendererLife;
    int m_Frame = 0;
    size_t m_BytesInFrame = 0;
};
