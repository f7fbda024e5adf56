/*
 * Packs sprite levels onto shared textures as they are first drawn. Place() picks a level, looks
 * up its slot and, if that is empty, has Upload() find a spot, copy the pixels and work out the
 * texture coordinates. Pages own the textures and slots only point to them, so Release() clears
 * both together. BeginFrame() has to come before the frame's Place() calls, because it may free
 * the pages and restarts the count of bytes drawn.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Global.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

using namespace SpritePack;

namespace
{
constexpr int PageSide = 1024;
// A taller picture would spoil a page for others, and gets a texture of its own.
constexpr int MaxShelfHeight = PageSide / 3;
constexpr int ShelfStep = 8;
// Enough for a pressed button to bounce without a change of level, and too little to be seen as blur.
constexpr float MaxEnlargement = 1.12f;
constexpr size_t BudgetBytes = 32 << 20;
// Over the budget, pages are freed if they are this many times the size of what a frame draws.
constexpr size_t MaxWaste = 4;

Vec2 ToVec2(Vec2Int v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

size_t BytesOf(Vec2Int size)
{
    return static_cast<size_t>(size.x) * size.y * BytesPerPixel;
}

std::unique_ptr<Texture> MakeTexture(Vec2Int size)
{
    return std::make_unique<Texture>(size, Texture::Start::Undefined);
}

// The smallest that need not be enlarged.
int LevelFor(const Record& record, float pixelsPerUnit)
{
    // For 200 pixels over 100 units the density starts at 2.24. Drawn at 1 pixel per unit, level 1
    // still has 1.12 and is taken, while level 2 with 0.56 would be too coarse.
    float density = record.m_Pixels.x / record.m_Size.x * MaxEnlargement;
    int level = 0;
    while (level + 1 < LevelCount && (density /= 2) >= pixelsPerUnit)
        ++level;
    return level;
}
} // namespace

void Atlas::ReleaseUnused()
{
    Global<Atlas>().Release();
}

void Atlas::Release()
{
    m_Pages.clear();
    m_Slots.clear();
}

void Atlas::BeginFrame()
{
    const LifeToken& rendererLife = Renderer::Current()->Life();
    // The sum of bytes is still the last frame's here. If that was 12 MiB, the pages may grow to
    // 48 MiB; if it was 5 MiB, the budget of 32 MiB holds.
    if (m_RendererLife != rendererLife || TextureBytes() > std::max(BudgetBytes, MaxWaste * m_BytesInFrame))
        Release();
    m_RendererLife = rendererLife;
    m_BytesInFrame = 0;
    ++m_Frame;
}

Atlas::Region Atlas::Place(Sprite sprite, float pixelsPerUnit)
{
    const SpriteData& data = *sprite.Data();
    const int level = LevelFor(data.m_Record, pixelsPerUnit);
    const size_t index = data.m_Index * LevelCount + level;
    if (index >= m_Slots.size())
        m_Slots.resize(index + 1);

    Slot& slot = m_Slots[index];
    if (!slot.m_Region.m_Texture)
        slot = Upload(data, level);
    // Counts a slot once a frame, however often it is placed.
    if (std::exchange(slot.m_LastFrame, m_Frame) != m_Frame)
        m_BytesInFrame += slot.m_Bytes;
    return slot.m_Region;
}

size_t Atlas::TextureBytes() const
{
    size_t bytes = 0;
    for (const Page& page : m_Pages)
        bytes += BytesOf(page.m_Texture->Size());
    return bytes;
}

Atlas::Slot Atlas::Upload(const SpriteData& sprite, int level)
{
    const Level& stored = sprite.m_Record.m_Levels[level];
    const Vec2Int size = stored.m_Size + Vec2Int{2 * Rim, 2 * Rim};
    const auto [texture, position] = Allocate(size);
    texture->Upload(position, size, Global<SpriteLibrary>().ReadPixels(sprite, level));

    // A picture of odd size ends in the middle of a pixel of its smaller levels.
    const Vec2 whole = ToVec2(sprite.m_Record.m_Pixels) / static_cast<float>(1 << level);
    const auto toSprite = [&](Vec2Int pixel) { return Vec2{pixel.x / whole.x, pixel.y / whole.y}; };
    const Vec2 texel{1.0f / texture->Size().x, 1.0f / texture->Size().y};
    // A stored area of 51 pixels on a whole of 50.5 would end past 1, which is why it is cut to
    // the sprite below.
    const Rect used{toSprite(stored.m_Position), toSprite(stored.m_Position + stored.m_Size)};
    // Scale and offset together take the stored area's top left to position + Rim, just inside the
    // rim, since the stored position cancels out.
    const Region region{.m_Texture = texture,
                        .m_Used = used.Intersection({{0, 0}, {1, 1}}),
                        .m_UvScale = whole * texel,
                        .m_UvOffset = ToVec2(position + Vec2Int{Rim, Rim} - stored.m_Position) * texel};
    return {region, BytesOf(size)};
}

Atlas::Spot Atlas::Allocate(Vec2Int size)
{
    if (size.x > PageSide || size.y > MaxShelfHeight)
    {
        // Marked as full, so that AllocateOn() never opens a shelf here.
        m_Pages.push_back({.m_Texture = MakeTexture(size), .m_FreeY = size.y});
        return {m_Pages.back().m_Texture.get(), {0, 0}};
    }

    for (Page& page : m_Pages)
        if (const std::optional<Vec2Int> position = AllocateOn(page, size))
            return {page.m_Texture.get(), *position};
    Page& page = m_Pages.emplace_back(Page{MakeTexture({PageSide, PageSide})});
    return {page.m_Texture.get(), *AllocateOn(page, size)};
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the new page owns its texture

std::optional<Vec2Int> Atlas::AllocateOn(Page& page, Vec2Int size)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : page.m_Shelves)
        if (shelf.m_Height >= size.y && shelf.m_Free.x + size.x <= PageSide &&
            (!best || shelf.m_Height < best->m_Height))
            best = &shelf;

    // A height of 30 becomes 32. A shelf up to 64 high is then shared, while a taller one is used
    // only if the page has no room for a new shelf.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    const bool hasRoomForShelf = page.m_FreeY + height <= page.m_Texture->Size().y;
    if (hasRoomForShelf && (!best || best->m_Height > 2 * height))
    {
        best = &page.m_Shelves.emplace_back(Shelf{{0, page.m_FreeY}, height});
        page.m_FreeY += height;
    }
    if (!best)
        return std::nullopt;
    return std::exchange(best->m_Free, best->m_Free + Vec2Int{size.x, 0});
}
