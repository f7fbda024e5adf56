/*
 * Draws one cell of the editor's grid and changes it on a tap. The tap takes the chosen kind from
 * LevelController, updates the PaintedCell held here and ends in Redraw, as do the calls from
 * outside, so picture and data stay together. The controller reads the cell back when it saves.
 */
#include "devtools/editor/LevelCellItem.h"

#include "devtools/editor/LevelController.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LevelCellItem);

namespace
{
// A kind's position here is its index in CellSprites, so both must change together: Ice is fourth
// and takes sprite 3. Null has no entry; Redraw swaps it for None before it asks for a sprite.
constexpr ItemType SpriteOrder[] = {ItemType::Special, ItemType::Planet, ItemType::Stone, ItemType::Ice,
                                    ItemType::None,    ItemType::Floor,  ItemType::Leaf,  ItemType::Box};

bool IsGround(ItemType kind)
{
    return kind != ItemType::None && kind != ItemType::Null && kind != ItemType::Ice && kind != ItemType::Leaf;
}
} // namespace

void LevelCellItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, ColorImage, TopImage, LeafImage, CellSprites);
}

void LevelCellItem::OnCreate()
{
    GetOrAddComponent<Button>().OnClick(this, [this] { OnButtonClick(); });
}

void LevelCellItem::SetCell(const PaintedCell& cell)
{
    m_Cell = cell;
    Redraw();
}

void LevelCellItem::InitItem(ItemType kind)
{
    m_Cell.Add(kind);
    Redraw();
}

void LevelCellItem::OnButtonClick()
{
    const ItemType kind = LevelController::Instance()->itemType;
    // With None chosen, or a kind the cell already has, the tap goes on to the wipe, which drops
    // the foreign kinds as well.
    if (kind != ItemType::None && !m_Cell.Has(kind))
        return InitItem(kind);
    Log::Info("Clear Cell");
    SetCell({});
}

void LevelCellItem::Redraw()
{
    const auto spriteOf = [this](ItemType kind) {
        return CellSprites.at(std::ranges::find(SpriteOrder, kind) - SpriteOrder);
    };
    // A ground in second place wins: Ice followed by Stone shows the stone with the ice on top.
    const ItemType ground = IsGround(m_Cell.type2) ? m_Cell.type2 : m_Cell.type;
    // Null and foreign kinds share the empty sprite with an unpainted cell; only the colour tells
    // them apart.
    const bool isPlain = m_Cell.type == ItemType::None && m_Cell.m_Foreign.empty();

    ColorImage->SetSprite(spriteOf(IsGround(ground) ? ground : ItemType::None));
    ColorImage->SetColor(isPlain ? Colors::Black : Colors::White);
    TopImage->SetSprite(spriteOf(ItemType::Ice));
    TopImage->SetActive(m_Cell.Has(ItemType::Ice));
    LeafImage->SetSprite(spriteOf(ItemType::Leaf));
    LeafImage->SetActive(m_Cell.Has(ItemType::Leaf));
}
