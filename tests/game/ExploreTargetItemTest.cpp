/*
 * Shows one goal after another on a single item and checks the picture and size of its icon. Goals
 * it does not know hide the icon, and since the item is reused, a known one must bring it back.
 */
#include "game/goals/ExploreTargetItem.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "support/SceneTest.h"

namespace
{
using ExploreTargetItemTest = SceneTest;

TEST_F(ExploreTargetItemTest, EachGoalHasItsOwnIconAndSize)
{
    ExploreTargetItem& item = *Instantiate<ExploreTargetItem>("Prefab/Game/ExploreTargetItem", nullptr);
    const Image& icon = *item.Find("m_TargetImage")->GetComponent<Image>();
    // Pictures differ in how much room they fill, so some goals carry a scale of their own.
    const struct
    {
        GoalType goal;
        const char* sprite;
        float scale;
    } cases[] = {
        {GoalType::Grass, "goals/grass", 1},
        {GoalType::Butterfly, "goals/butterfly", 1.3f},
        {GoalType::FlowerPot, "goals/flower_pot", 1.1f},
        {GoalType::LeafY, "goals/leaf_y", 0.9f},
        {GoalType::ReverseFloor, "goals/reverse_floor", 1},
        {GoalType::FrogPond, "goals/frog_pond", 1},
        {GoalType::DirectionIce, "goals/direction_ice", 0.9f},
    };
    for (const auto& [goal, sprite, scale] : cases)
    {
        item.Show(goal);
        EXPECT_EQ(icon.GetSprite(), Sprite::Load(sprite)) << sprite;
        EXPECT_FLOAT_EQ(icon.Scale().x, scale) << sprite;
    }

    // A stage's list may name a kind that this version does not know.
    for (const int unknown : {47, 64})
    {
        // The cast gives values that no known goal has, as a list read from data could.
        item.Show(static_cast<GoalType>(unknown));
        EXPECT_FALSE(icon.IsActiveSelf()) << unknown;
    }
    // Comes after the unknown kinds on purpose: an icon once hidden must not stay so.
    item.Show(GoalType::Pond);
    EXPECT_TRUE(icon.IsActiveSelf());
}
} // namespace
