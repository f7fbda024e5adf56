/*
 * Checks what a cell view reports at once, what it shows only later, and what it drops when it is
 * recycled or undone. There is no board here, so a test plays its part: it changes the CellData,
 * calls the matching method of the view and lets time run. Events are recorded before the call
 * under test, since only those fired after Record are seen.
 */
#include "app/definitions/GameColors.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellTest.h"
#include "board/effects/PooledView.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/render/rig/Rig.h"

using CellItemTest = CellTest;

TEST_F(CellItemTest, ATakeTellsTheGoalsAtOnceAndShowsAfterItsDelay)
{
    PlayerDataModule::Instance().SetIsNumberCarnivalTurnOn(true);
    // The carnival number equals the cell's value, so this take counts for the carnival as well as
    // for the other goals.
    PlayerDataModule::Instance().SetNumberCarnivalNum(4);
    CellData cell({0, 0}, 4);
    cell.SetGrassType(GrassType::Pond);
    cell.SetFlipType(FlipType::Floor, 0);
    CellItem& view = Show(cell);
    const Events& grass = Record(EventName::ArcadeCollectGrass);
    const Events& numbers = Record(EventName::ArcadeCollectTargetNum);
    const Events& carnival = Record(EventName::NumberCarnivalCollectNum);
    const Events& floors = Record(EventName::ArcadeCollectFlip);

    // The order matters: a cell already marked as found is refused by FindPair, so the mark is set
    // after the call.
    view.FindPair(0.5f);
    cell.SetIsFind(true);
    // No time has passed yet, so these events were sent from within FindPair. They carry the
    // cell's node and the delay, which lets a listener time its own effect to the take.
    for (const Events* events : {&grass, &numbers, &carnival, &floors})
    {
        ASSERT_EQ(events->size(), 1u);
        EXPECT_EQ(events->front().ValueList[1].As<Node*>(), &view.GetCellRect());
        EXPECT_EQ(events->front().ValueList[2].As<float>(), 0.5f);
    }
    EXPECT_EQ(grass[0].ValueList[0].As<GrassType>(), GrassType::Pond);
    EXPECT_EQ(numbers[0].ValueList[0].As<int>(), 4);

    // 0.4 seconds is still inside the delay of 0.5, so the number keeps its full colour. At 1.7
    // seconds the fade is over and the grass is gone.
    RunSeconds(0.4f);
    EXPECT_EQ(NumberOf(view).GetColor(), GameDefine::GetNumColor(4));
    RunSeconds(1.3f);
    EXPECT_NEAR(NumberOf(view).Alpha(), CellItem::m_PairColor.a, 0.001f);
    EXPECT_EQ(SpriteOf(view, "m_BgImage"), "cell/hollow");
    EXPECT_FALSE(Shows(view, "m_GrassImage"));
}

TEST_F(CellItemTest, OnlyAFreeNumberCanBeTaken)
{
    const Events& numbers = Record(EventName::ArcadeCollectTargetNum);
    // Each entry locks the cell in one way only, so a single missing check would let an event
    // through. The plus sign turns each lambda into a plain function pointer, which gives the list
    // one element type.
    for (void (*lock)(CellData&) : {
             +[](CellData& cell) { cell.SetIsFind(true); },
             +[](CellData& cell) { cell.SetIsGhostWeb(true); },
             +[](CellData& cell) { cell.SetIceType(IceType::Ice, 1); },
             +[](CellData& cell) { cell.SetFindType(FindType::Airplane); },
         })
    {
        CellData cell({0, 0}, 4);
        lock(cell);
        Show(cell).FindPair(0);
    }
    EXPECT_TRUE(numbers.empty());
}

TEST_F(CellItemTest, NothingThatWasUnderWayReachesTheNextCell)
{
    CellData old({0, 0}, 4), next({5, 0}, 7);
    old.SetGrassType(GrassType::Grass);
    old.SetIsGhostWeb(true);
    CellItem& view = Show(old);
    const Events& moons = Record(EventName::TENPASS_PURCHASE_ENTRANCE);
    Ref<Node> flyingMoon = Scene().AddChild("Moon");

    // The web is taken off in the data first, so that the view has a removal to animate.
    old.SetIsGhostWeb(false);
    view.UpdateWebCell(true);
    view.PlayAirplaneAni(0, {}, 0.2f, 0.6f, 0.2f);
    view.RewardTenPass();
    view.DOFlyMoonAni(*flyingMoon);
    view.RewardProp();
    view.UpdateHintUI(true);
    view.SetGuideCell(true, CellItem::RightArrowMark);
    view.ShowFindLineAni(0.5f);
    // Long enough for the animations to begin, too short for them to finish; the recycling below
    // then cuts them off.
    RunSeconds(0.1f);

    view.Recycle();
    view.Show(&next);
    // Time for leftovers to strike the new cell. The call for the moon, for one, would come within
    // 0.9 seconds of RewardTenPass.
    RunSeconds(2);
    EXPECT_EQ(NumberOf(view).GetColor(), GameDefine::GetNumColor(7));
    EXPECT_EQ(NumberOf(view).CanvasBounds().Centre(), Vec2{});
    EXPECT_EQ(view.GetCellRect().Scale(), (Vec2{1, 1}));
    for (const char* part : {"m_EggRect", "m_MoonAni", "m_HintObj", "m_GuideRightObj", "m_GrassImage"})
        EXPECT_FALSE(Shows(view, part)) << part;
    // Effects borrowed from a pool must have left the cell, or they would show up on whatever it
    // displays next.
    EXPECT_EQ(view.GetComponentInChildren<PooledView>(), nullptr);
    EXPECT_FALSE(view.OwnSorting());
    // The moon in flight belongs to the scene and not to the cell, yet it has to go as well when
    // its target is recycled.
    EXPECT_FALSE(flyingMoon);
    EXPECT_TRUE(moons.empty());
}

TEST_F(CellItemTest, ANewNumberArrivesWhateverInterruptsItsAnimation)
{
    for (const FlipType flip : {FlipType::Floor, FlipType::Infinite, FlipType::None})
    {
        CellData cell({0, 0}, 4);
        cell.SetFlipType(flip, 2);
        CellItem& view = Show(cell);
        // The view still shows the 4; the animation started next is what brings in the 8.
        cell.SetValue(8);
        flip == FlipType::None ? view.ShuffleShow(true) : view.UpdateFlipUI(flip);
        RunSeconds(0.1f);
        // This cuts the animation off after 0.1 seconds, before it has run its course. The new
        // number must arrive all the same.
        view.UpdateHintUI(false);
        RunSeconds(1);
        EXPECT_EQ(NumberOf(view).GetText(), "8") << EnumName(flip);

        // The broken-off animation must not hold the scale either, or this later tap would not
        // swell the number.
        view.PlayTapAnim();
        RunSeconds(0.1f);
        EXPECT_GT(view.Find("m_ValueRect")->Scale().x, 1.1f) << EnumName(flip);
    }
}

TEST_F(CellItemTest, TheLastSweepShowsNoNumberOfAnEarlierCell)
{
    // A value of 0 has no number to show, and a prop hides its own until CompleteFind uncovers it.
    CellData old({0, 0}, 4), blank({0, 0}, 0), prop({0, 0}, 6, false, FindType::Airplane);
    CellItem& view = Show(old);
    view.Show(&blank);
    // The view showed a 4 just before. Uncovering a blank cell must not bring that text back.
    view.CompleteFind(false);
    EXPECT_FALSE(Shows(view, "m_Text"));

    view.Show(&prop);
    EXPECT_FALSE(Shows(view, "m_Text"));
    view.CompleteFind(false);
    EXPECT_TRUE(Shows(view, "m_Text"));
    EXPECT_EQ(NumberOf(view).GetText(), "6");
}

TEST_F(CellItemTest, SelectingAHintedCellStopsTheHint)
{
    CellData cell({0, 0}, 4);
    CellItem& view = Show(cell);
    const Events& stops = Record(EventName::StopGuideHint);
    // Without a hint there is nothing to stop, so the first selection stays silent and only the
    // second sends the event.
    view.UpdateCheckedUI(true);
    EXPECT_TRUE(stops.empty());
    view.UpdateHintUI(true);
    view.UpdateCheckedUI(true);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(stops[0].Value.As<bool>());
}

TEST_F(CellItemTest, AGiftAppearsLateAndSwallowsTheTapThatLaidIt)
{
    CellData cell({0, 0}, 4, true);
    CellItem& view = Show(cell);
    view.RewardCatGift();
    // The data holds the gift at once, while its picture takes up to 0.7 seconds to appear. A use
    // in that gap must leave the gift in place.
    view.UseFindTypeReward();
    EXPECT_EQ(cell.m_FindType, FindType::CatGift);
    EXPECT_FALSE(Shows(view, "m_CatGiftAni"));
    RunSeconds(0.7f);
    EXPECT_TRUE(Shows(view, "m_CatGiftAni"));
}

TEST_F(CellItemTest, APcGetsTheMoonButNoGifts)
{
    Settings::Set("is_pc", true);
    CellData cell({0, 0}, 4, true);
    CellItem& view = Show(cell);
    view.RewardProp();
    view.RewardCatGift();
    EXPECT_EQ(cell.m_FindType, FindType::None);
    view.RewardTenPass();
    EXPECT_EQ(cell.m_FindType, FindType::TenPass);
}

TEST_F(CellItemTest, AnUndoneTakeGetsNoGift)
{
    const Events& moons = Record(EventName::TENPASS_PURCHASE_ENTRANCE);
    // For each reward the take is undone before its delayed effect has played. One second covers
    // the latest of them, the call for the moon at about 0.9.
    for (const auto reward : {&CellItem::RewardProp, &CellItem::RewardCatGift, &CellItem::RewardTenPass})
    {
        CellData cell({0, 0}, 4, true);
        CellItem& view = Show(cell);
        (view.*reward)();
        cell.SetIsFind(false);
        view.UndoPair(0.3f);
        RunSeconds(1);
        EXPECT_FALSE(Shows(view, "m_EggRect") || Shows(view, "m_CatGiftAni"));
        EXPECT_EQ(SpriteOf(view, "m_BgImage"), "cell/tile");
    }
    EXPECT_TRUE(moons.empty());
}

TEST_F(CellItemTest, TheMoonIsCalledFliesInAndIsLost)
{
    CellData cell({0, 0}, 4, true);
    CellItem& view = Show(cell, {300, 200});
    const Events& moons = Record(EventName::TENPASS_PURCHASE_ENTRANCE);
    // The moon takes three steps: the cell sends an event with true, a listener answers with a
    // moon for DOFlyMoonAni, and after the flight that node is destroyed and the cell's own moon
    // loops.
    view.RewardTenPass();
    RunSeconds(0.9f);
    ASSERT_EQ(moons.size(), 1u);
    EXPECT_EQ(moons[0].ValueList[0].As<CellItem*>(), &view);
    EXPECT_TRUE(moons[0].ValueList[1].As<bool>());

    const Ref<Node> flying = Scene().AddChild("Moon");
    view.DOFlyMoonAni(*flying);
    RunSeconds(7);
    EXPECT_FALSE(flying);
    EXPECT_EQ(view.Find("m_MoonAni")->GetComponent<Rig>()->ClipName(), "loop");

    view.TryLostMoon(true);
    // The second call finds no moon any more, so the events stay at two: one call and one loss.
    view.TryLostMoon(true);
    ASSERT_EQ(moons.size(), 2u);
    EXPECT_FALSE(moons[1].ValueList[1].As<bool>(true));
    EXPECT_EQ(cell.m_FindType, FindType::None);
    EXPECT_FALSE(Shows(view, "m_MoonAni"));
}
