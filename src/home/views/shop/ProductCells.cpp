/*
 * Matches each child cell to the kind at the same index in m_Order and shows the cells whose count
 * is above zero. The counting and spacing methods read the cells' active state back, so Show has
 * to run before them.
 */
#include "home/views/shop/ProductCells.h"

#include "app/definitions/GameColors.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "home/rules/ProductData.h"

REGISTER_COMPONENT(ProductCells);

namespace
{
constexpr float SpacingOfThree = 40;
} // namespace

void ProductCells::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Order, m_Prefix);
}

void ProductCells::Show(const ProductData& product)
{
    for (int i = 0; i < std::min<int>(ChildCount(), std::ssize(m_Order)); ++i)
    {
        const PropType kind = m_Order[i];
        Node& cell = *Child(i);
        cell.SetActive(product.Count(kind) > 0);
        cell.GetComponentInChildren<Image>()->SetSprite(RewardIcons::Of(kind));
        Text& label = *cell.GetComponentInChildren<Text>();
        label.SetText(Format("{0}{1}", m_Prefix, product.Count(kind)));
        label.SetColor(GameDefine::GetPropsColorSale(kind));
    }
}

void ProductCells::SetSpacing(float spacing)
{
    GetComponent<LayoutGroup>()->SetSpacing(spacing);
}

void ProductCells::SpreadOverCard(float spacingOfTwo)
{
    // The booster is left out of the count here: with hammer, bomb and booster shown, 3 - 1 = 2,
    // which gives spacingOfTwo.
    const int count = PropCellCount() - (Shows(PropType::Boost) ? 1 : 0);
    // A single cell, or four, gets no extra spacing.
    SetSpacing(count == 2 ? spacingOfTwo : (count == 3 ? SpacingOfThree : 0));
}

int ProductCells::PropCellCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_Order, [this](PropType kind) { return kind != PropType::Coin && Shows(kind); }));
}

bool ProductCells::Shows(PropType kind) const
{
    // A kind whose index has no child counts as not shown.
    const int index = static_cast<int>(std::ranges::find(m_Order, kind) - m_Order.begin());
    return index < ChildCount() && Child(index)->IsActiveSelf();
}
