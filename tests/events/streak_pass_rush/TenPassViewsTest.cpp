/*
 * Drives the pass panel, its button and start dialog, the moon on the board and the avatar dialog
 * through a played game. Boot writes a running season into the save before the game starts, then
 * scripts tap and wait, and the tests read the resulting nodes. Checks placed after a long wait
 * see the end of an animation, and those placed right after a tap see the state in between.
 */
#include "app/core/EventManager.h"
#include "app/ui/CircularScrollRect.h"
#include "app/ui/UIManager.h"
#include "board/BoardBase.h"
#include "board/CellItem.h"
#include "drive/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/common/AssetManager.h"
#include "puzzle/model/CellData.h"
#include "support/GameTest.h"

namespace
{
class TenPassViews : public GameTest
{
protected:
    // `lines` prepare the saved game further.
    void Boot(const std::string& lines = {})
    {
        // The caller's lines come last, so they can replace a value set here, as the start dialog
        // test does with the season.
        Play("options --now 2025-03-10T14:30:00\ninclude setup/veteran.play\nset TenPassEndDate text 2025-03-20\n"
             "set TenPassSeason int 1\nset TenPassCurrentIsShowPass text 1\n" +
             lines + "\nwait 1");
    }

    static Node& Part(std::string_view dialog, std::string_view name)
    {
        // Both results are dereferenced, so the dialog must be open and contain the named node.
        return *UIManager::Instance().GetUI(dialog)->Find(name);
    }

    void Count(const char* event, int& count)
    {
        // The handler holds a reference to the caller's counter, which has to live for as long as
        // the event can fire.
        EventManager::Instance().RegisterEvent(event, &m_Listener, [&count] { ++count; });
    }

    Owner m_Listener;
};

using Profile = TenPassViews;

std::vector<CellItem*> CellsWithMoon()
{
    std::vector<CellItem*> cells = Screen::Board()->GetComponentsInChildren<CellItem>();
    std::erase_if(cells, [](CellItem* cell) { return !cell->Find("m_MoonAni")->IsActive(); });
    return cells;
}

std::vector<std::string> TickedAvatars(const Node& list)
{
    std::vector<std::string> ticked;
    for (const Node* item : list.Find("Content")->Children())
        if (item->Find("objCheck")->IsActive())
            ticked.push_back(item->Name());
    return ticked;
}
} // namespace

TEST_F(TenPassViews, TheTrackOpensAtTheFirstWaitingRewardWithItsLineUnderTheLevel)
{
    // Beyond the end of the track, the list settles at its end.
    constexpr float End = -1;
    // A row is 290 high and the list stops one row before the first unclaimed index: with 0 to 9
    // claimed that is index 10, so 9 * 290 = 2610, and with 0 to 12 claimed it is 12 * 290 = 3480.
    // With 0 to 28 claimed it would be 28 * 290, which is further than the list can scroll.
    const struct
    {
        int level;
        const char* claimed;
        float offset;
    } cases[] = {
        {0, "none", 0},
        {12, "0,1,2,3,4,5,6,7,8,9", 2610},
        {12, "0,1,2,3,4,5,6,7,8,9,10,11,12", 3480},
        {28, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28", End},
    };
    for (const auto& [level, claimed, offset] : cases)
    {
        Boot(Format("set TenPassCurrentLevel int {0}\nset TenPassGetFreeReward text {1}", level, claimed));
        Play("tap TenPassButton\nwait 2");
        const Node& track = Part(UIPath::TenPassPanel, "Track");
        const float end = track.Height() - track.Parent()->Height();
        ASSERT_LT(end, 28 * 290) << "the last case would not reach beyond the end";
        EXPECT_NEAR(track.AnchoredPosition().y, offset == End ? end : offset, 1) << claimed;
        EXPECT_NEAR(Part(UIPath::TenPassPanel, "m_UnlockedLineRect").CanvasBounds().min.y,
                    Part(UIPath::TenPassPanel, Format("Level{0}", level + 1)).CanvasBounds().min.y, 1);
        Play("restart");
    }
}

TEST_F(TenPassViews, TheButtonWrapsIntoTheNextLevelAlsoFromAFullBarToAnEmptyOne)
{
    Boot("set UserLevel int 4\nset TenPassCurrentExp int 6000");
    const Node& button = *Screen::NodesNamed("TenPassButton").at(0);
    // The save starts with a full bar of 6000, so the first event wraps to an empty one, the
    // second fills it without a wrap and the third wraps from 5800 to 300. The label shows the
    // level plus one.
    for (const auto& [level, experience] : {std::pair(5, 0), {5, 5800}, {6, 300}})
    {
        EventManager::Instance().TriggerEvent(EventName::TENPASS_ADD_EXPERIENCE_ANI, {level, experience});
        Play("wait 0.25");
        EXPECT_EQ(button.Find("m_LevelText")->GetComponent<Text>()->GetText(), std::to_string(level + 1));
        EXPECT_EQ(button.GetComponentInChildren<Slider>()->Value(), experience);
    }
}

TEST_F(TenPassViews, TheStartDialogClosesOnce)
{
    Boot("set TenPassSeason int 2");
    int closed = 0, landed = 0;
    Count(EventName::CloseDialog, closed);
    Count(EventName::TENPASS_START_SEASON_ANI, landed);
    Play("until m_ConfirmBtn\nwait 0.5\ntap m_ConfirmBtn\nwait 2\nabsent TenPassStartDialog");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(landed, 1);
}

TEST_F(TenPassViews, ANewMoonTakesOverFromTheOldOneEvenIfItsViewIsGone)
{
    Boot("set TenPassCurrentLevel int 3\ndeal 1 9 2 8 3 7 4 6 5 / 5g 1g 2 3 4 4 3 2 1");
    // The pairs played are 1 and 9, 2 and 8, then 3 and 7. After the second pair the moon sits in
    // column 3 and the first one is gone.
    Play("play 0\ncell 0 0\ncell 0 1\nwait 2\ncell 0 2\ncell 0 3\nwait 2");
    ASSERT_EQ(CellsWithMoon().size(), 1u);
    CellItem& second = *CellsWithMoon().front();
    EXPECT_EQ(second.GetCellData()->m_Pos.column, 3);

    // Recycling takes away the view that the next moon would start from, so that moon has to fly
    // in from the entrance.
    second.Recycle();
    Play("cell 0 4\ncell 0 5\nwait 0.9");
    EXPECT_GT(Screen::NodesNamed("FlyingMoon").at(0)->WorldPosition().x, 1) << "It comes from the entrance";
    Play("wait 1\nabsent FlyingMoon");
    EXPECT_EQ(CellsWithMoon().size(), 1u);
}

TEST_F(Profile, EveryAvatarHasItsIdAndAnUnknownOneIsTheFirst)
{
    Boot();
    const AssetManager& assets = AssetManager::Instance();
    EXPECT_EQ(assets.GetPlayerPhotoCount(), 14);
    EXPECT_EQ(assets.GetPlayerPhotoSprite("010"), Sprite::Load("avatars/alien"));
    // The first id is a real one. The others lie below the range, beyond its 14 entries, lack the
    // padding or are empty, and fall back to the same sprite.
    for (const char* id : {"001", "000", "015", "1", ""})
        EXPECT_EQ(assets.GetPlayerPhotoSprite(id), Sprite::Load("avatars/cat")) << id;
}

TEST_F(Profile, OnlyTheTappedAvatarIsTickedAlsoWhenViewsAreReused)
{
    Boot();
    Play("open Prefab/Dialog/PlayerPhotoSelectDialog\nwait 1");
    Node& list = Part(UIPath::PlayerPhotoSelectDialog, "m_circularScrollRect");
    EXPECT_TRUE(TickedAvatars(list).empty());

    Play("tap 0/ItemButton\ntap 4/ItemButton");
    EXPECT_EQ(TickedAvatars(list), std::vector<std::string>{"4"});
    // Shrinking the list to one item and growing it again reuses the views, so the tick has to
    // follow the chosen index and not the view that showed it.
    list.GetComponent<CircularScrollRect>()->ShowList(1);
    list.GetComponent<CircularScrollRect>()->ShowList(14);
    EXPECT_EQ(TickedAvatars(list), std::vector<std::string>{"4"});
}

TEST_F(Profile, ClosingNeedsAValidNameAndSavesOnlyAChangeAndOnlyOnce)
{
    Boot();
    int refreshed = 0, closed = 0;
    Count(EventName::RefreshLocalPlayerPhoto, refreshed);
    Count(EventName::CloseDialog, closed);
    Play(R"(open Prefab/Dialog/PlayerPhotoSelectDialog
            wait 1
            tap m_btnClose
            wait 1.5
            see Please enter a name.
            tap m_NameInputField
            type Луна
            tap 4/ItemButton
            tap m_btnClose)");
    // Checked straight after the tap, while the dialog is still closing: a dead button keeps a
    // second tap from saving again.
    EXPECT_FALSE(Part(UIPath::PlayerPhotoSelectDialog, "m_btnClose").IsInteractable());
    Play("wait 1.5\nabsent PlayerPhotoSelectDialog\nexpect UserName Луна\nexpect UserPortrait 005");

    // Closing without a change sends CloseDialog but no refresh, hence two closings and one
    // refresh. The attempt refused for its empty name counts as neither.
    Play("open Prefab/Dialog/PlayerPhotoSelectDialog\nwait 1\nsee Луна\ntap m_btnClose\nwait 1.5");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(closed, 2);
}
