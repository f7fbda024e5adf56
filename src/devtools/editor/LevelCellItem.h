#pragma once

#include "devtools/editor/PaintedCell.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

// A cell of the editor's grid. A tap paints it with the chosen kind, or wipes it if it has that kind already.
class LevelCellItem : public Component
{
public:
    const PaintedCell& Cell() const { return m_Cell; }
    void SetCell(const PaintedCell& cell);
    void InitItem(ItemType kind);
    void OnButtonClick();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Redraw();

    Ref<Image> ColorImage;
    Ref<Image> TopImage;
    Ref<Image> LeafImage;
    // Grass, slime slot, stone, ice, empty, flip, leaf and pot.
    std::vector<Sprite> CellSprites;
    PaintedCell m_Cell;
};
