/*
 * Spins one booster reel for each of the five boosters in turn and checks which picture stands in
 * its window and when its two events come. Time is advanced by hand: the reel has stopped after
 * 2.6 seconds, and its events follow later, one after the other.
 */
#include "game/booster/BoostUseUI.h"

#include "app/core/EventManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "support/SceneTest.h"

namespace
{
using BoostUseUITest = SceneTest;

TEST_F(BoostUseUITest, TheReelStopsOnTheBoosterThatWasDrawn)
{
    BoostUseUI& reel = *Instantiate<BoostUseUI>("Prefab/Game/BoostUseUI", nullptr);
    std::string lastEvent;
    for (const char* name : {EventName::BoostAniDone, EventName::BoostUIShowDone})
        EventManager::Instance().RegisterEvent(name, &reel, [&](const EventInfo& info) { lastEvent = info.Name; });

    const std::pair<BoostPropType, const char*> cases[] = {
        {BoostPropType::ElimCross, "icons/booster_cross"},
        {BoostPropType::FiveBreak, "icons/booster_five_break"},
        {BoostPropType::Rocket, "icons/booster_rocket"},
        {BoostPropType::Airplane, "icons/booster_airplane"},
        {BoostPropType::ObstacleBreak, "icons/booster_obstacle_break"},
    };
    for (const auto& [booster, picture] : cases)
    {
        // The same reel serves every case, so the last case's event must not pass for this one's.
        lastEvent.clear();
        reel.Show(booster);
        RunSeconds(2.6f);
        const Node& strip = *reel.Find("m_Content");
        for (const Image* image : strip.GetComponentsInChildren<Image>())
        {
            // A picture is in the window when its own offset and the strip's cancel out, as 300
            // and -300 would.
            const bool isInWindow =
                image->IsActive() && std::abs(image->AnchoredPosition().y + strip.AnchoredPosition().y) < 1;
            // Checked both ways: the drawn booster is in the window, and no other picture is, nor
            // a second copy of it elsewhere on the strip.
            EXPECT_EQ(isInWindow, image->GetSprite() == Sprite::Load(picture)) << picture;
        }
        EXPECT_EQ(lastEvent, "");
        // BoostAniDone falls between 2.6 and 3.3 seconds, and BoostUIShowDone by 3.45.
        RunSeconds(0.7f);
        EXPECT_EQ(lastEvent, EventName::BoostAniDone);
        RunSeconds(0.15f);
        EXPECT_EQ(lastEvent, EventName::BoostUIShowDone);
    }
}
} // namespace
