/*
 * Sends paper planes from the pool to a target and checks where they are at the start and at
 * landing, which sounds they make and that they go back. A second test checks the bomb's curve
 * alone, as plain numbers without a scene.
 */
#include "board/effects/AirplaneAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using AirplaneAniTest = SceneTest;

TEST_F(AirplaneAniTest, EveryFlightLandsOnItsTargetInTimeAndEndsInThePool)
{
    const struct
    {
        int index;
        std::vector<std::string> sounds;
    } cases[] = {{0, {"booster_paper_plane_2"}}, {1, {"booster_fly_bomb_1", "bomb_1"}}, {-1, {}}};

    // 192 canvas units are one world unit here, so the target lies at (1, 2), where the flight
    // must end.
    Node& target = Build(R"(<Node pos="192 384" size="110"/>)");
    for (const auto& [index, sounds] : cases)
    {
        AirplaneAni& view = ArcadeAssetManager::Instance().UseAirplaneAni(&target);
        const Node& body = *view.Find("m_Rect");
        view.Fly(target, index, {-2, -1}, false, 0.8f, 0.2f);
        EXPECT_LT(Distance(body.WorldPosition(), {-2, -1}), 1e-3) << index;
        // Just past the flight time of 0.8 seconds, so a plane that is late fails here.
        RunSeconds(0.82f);
        EXPECT_LT(Distance(body.WorldPosition(), {1, 2}), 1e-3) << index;

        RunSeconds(1.1f);
        EXPECT_EQ(target.ChildCount(), 0) << index;
        // A sorting of its own left on the pooled view would carry over into its next flight.
        EXPECT_FALSE(view.OwnSorting()) << index;
        EXPECT_EQ(AudioDevice::TakePlayed(), sounds) << index;
    }
}

TEST(AirplaneAni, TheBombsArcDependsOnWhereItsJumpEnds)
{
    const struct
    {
        // In the first row both control points lie 100 units outside the path: -114 - 100 = -214
        // at one end and 100 at the other.
        Vec2 apex, first, second;
    } cases[] = {
        {{-114, 0}, {-214, 240}, {100, 240}}, // level and near: a wide lob
        {{300, 60}, {300, 300}, {0, 300}},    // level and far
        {{300, 600}, {100, 600}, {0, 200}},   // high above
        {{300, -600}, {300, -400}, {200, 0}}, // far below
    };
    for (const auto& [apex, first, second] : cases)
    {
        EXPECT_EQ(AirplaneAni::MortarControls(apex).m_First, first) << apex.y;
        EXPECT_EQ(AirplaneAni::MortarControls(apex).m_Second, second) << apex.y;
    }
}
