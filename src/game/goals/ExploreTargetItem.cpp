/*
 * Puts the icon of a goal type on an image, scaled by type so that a row of icons looks even.
 */
#include "game/goals/ExploreTargetItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/goals/GoalIcons.h"

REGISTER_COMPONENT(ExploreTargetItem);

namespace
{
// Evens out how large the icons look in a row.
float ScaleOf(GoalType goalType)
{
    switch (goalType)
    {
    case GoalType::LeafY:
    case GoalType::DirectionIce: return 0.9f;
    case GoalType::FlowerPot: return 1.1f;
    case GoalType::Butterfly: return 1.3f;
    default: return 1;
    }
}
} // namespace

void ExploreTargetItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TargetImage);
}

void ExploreTargetItem::Show(GoalType goalType)
{
    const Sprite icon = GoalIcons::Of(goalType);
    // A type without an icon hides the image, so a reused item does not keep its former picture.
    m_TargetImage->SetActive(static_cast<bool>(icon));
    if (!icon)
        return;
    m_TargetImage->SetSprite(icon);
    m_TargetImage->SetNativeSize();
    // The scale multiplies the native size: a 160-pixel butterfly icon appears 208 wide.
    m_TargetImage->SetScale(ScaleOf(goalType));
}
