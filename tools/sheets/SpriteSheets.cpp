/*
 * Lays out the sprites that match a filter, grouped by the part of their name before the first
 * slash. The names are gathered first, because the size of a group decides how large its cells
 * are. Each group then gets its own ContactSheet, and every cell states the sprite's size.
 */
#include "SpriteSheets.h"

#include "ContactSheet.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"

#include <map>

namespace
{
constexpr Vec2 CellSize{228, 228};
// A few sprites leave room to be seen larger.
constexpr Vec2 LargeCellSize{468, 436};
constexpr size_t LargeCellsPerPage = 16;

// At its own size if that fits; a sliced one stretched, to show that its slices are right.
void Show(Sprite sprite, Node& cell)
{
    const Vec2 native = sprite.Size();
    const bool isSliced = sprite.Slices() != Insets{};
    Node& picture = cell.AddChild("Sprite");
    picture.AddComponent<Image>().SetSprite(sprite);
    picture.SetSize(isSliced ? Vec2{std::max(native.x, cell.Width()), native.y} : native);
    // The factor is at most 1, so small sprites are not enlarged. One of 456 by 100 in a cell of
    // 228 by 228 is shown at half its size.
    picture.SetScale(std::min({1.0f, cell.Width() / native.x, cell.Height() / native.y}));
}
} // namespace

int WriteSpriteSheets(const std::string& folder, std::string_view filter)
{
    std::map<std::string, std::vector<std::string>> series;
    for (const std::string& name : Sprite::AllNames())
        if (Strings::Contains(name, filter))
            series[name.substr(0, name.find('/'))].push_back(name);

    int count = 0;
    for (const auto& [top, names] : series)
    {
        // Large cells have a pitch of 480 by 480, so 16 of them fill one page of 4 by 4. A larger
        // group uses the small cells, 56 to a page.
        ContactSheet sheet(Paths::Join(folder, top), names.size() <= LargeCellsPerPage ? LargeCellSize : CellSize);
        for (const std::string& name : names)
        {
            const Sprite sprite = Sprite::Load(name);
            Show(sprite,
                 sheet.AddCell(Format("{0} {1}×{2}", name.substr(top.size() + 1), sprite.Size().x, sprite.Size().y)));
            ++count;
        }
        sheet.FinishPage();
    }
    return count;
}
