/*
 * Plays the streak's dialogs and its entry button in the running game and checks what the player
 * sees. Wins and losses go straight to the manager, while short scripts open, tap and wait. The
 * views show the way from the standing they last showed to the present one, so many checks look
 * twice: once in the middle of the movement and once after it. The waits in the scripts are
 * therefore part of what is tested.
 */
#include "app/definitions/UIPath.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"
#include "events/streak_pass_rush/views/streak/WinningStreakPropPsItem.h"
#include "support/GameTest.h"

namespace
{
class WinningStreakViews : public GameTest
{
protected:
    // The lines in saved run after the setup and before the wait, so a stored value is in place by
    // the time a dialog that opens by itself reads it.
    void Boot(const std::string& saved = {}) { Play("include streak/setup/tuesday.play\n" + saved + "\nwait 1"); }

    static WinningStreakManager& Streak() { return WinningStreakManager::Instance(); }
    static void Win(int count)
    {
        for (int i = 0; i < count; ++i)
            Streak().AddWinningStreakCount();
    }

    // The result is dereferenced at once, so the dialog has to be open when this is called.
    static UIBase& Dialog(const char* path = UIPath::WinningStreakDialog)
    {
        return *UIManager::Instance().GetUI<UIBase>(path);
    }
    static std::string PointerText() { return Dialog().Find("m_PointerText")->GetComponent<Text>()->GetText(); }
    // A world position, so that nodes under different parents can be compared.
    static float HeightOf(const char* name) { return Dialog().Find(name)->WorldPosition().y; }

    void Open() { Play("open Prefab/Dialog/WinningStreakDialog"); }
    void Close() { Play("tap WinningStreakDialog/m_CloseBtn\nwait 0.6\nabsent WinningStreakDialog"); }
};

TEST_F(WinningStreakViews, TheDialogPlaysEachChangeOnceAndCanCloseInTheMiddle)
{
    Boot();
    Win(5);
    Open();
    // Long enough for the pointer to set off and too short for it to arrive: it is at 2 of 5.
    Play("wait 1.3");
    EXPECT_EQ(PointerText(), "2");
    Close();
    // Gives anything left of the interrupted movement time to run with the dialog gone. The change
    // counts as shown all the same, so the next opening starts at 5.
    Play("wait 3");

    Open();
    EXPECT_EQ(PointerText(), "5");
    Close();

    Streak().WinningStreakFail();
    Open();
    Play("wait 1.3");
    // The loss takes the total from 5 back to 3, and the pointer passes 4 on its way down.
    EXPECT_EQ(PointerText(), "4");
    Play("wait 2");
    EXPECT_EQ(PointerText(), "3");
    // Three wins complete the first step, so the pointer rests level with that step's label.
    EXPECT_NEAR(HeightOf("m_Pointer"), HeightOf("0/m_LevelText"), 0.01f);
    EXPECT_NEAR(HeightOf("m_Chick"), HeightOf("m_Pointer"), 0.01f);
}

TEST_F(WinningStreakViews, TheLastWinClimbsIntoTheCrown)
{
    Boot();
    Win(50);
    // Marks the first 50 wins as already shown, which leaves the dialog just the last one to play.
    Streak().SaveWinningStreakUIData(Streak().GetWinningStreakData());
    Win(1);
    Open();
    Play("wait 2\ntap 9/m_ClaimBtn\nwait 0.2\nsee +1000\nexpect PropCoinNum 1100");
    EXPECT_EQ(PointerText(), "51");
    EXPECT_NEAR(Dialog().Find("m_ScrollContent")->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(WinningStreakViews, AnUnreachedStepShowsItsRewardsButCannotBeClaimed)
{
    Boot();
    Open();
    Node& button = *Dialog().Find("0/m_ClaimBtn");
    // An odd position that serves as a marker: if the button has moved after the tap, a claim went
    // through.
    button.SetAnchoredX(117);
    const Vec2 centre = button.CanvasBounds().Centre();
    // Canvas positions count from the centre with y upwards, a tap from the top left with y
    // downwards. A centre at (100, 200) is tapped at 640 760.
    Play(Format("tap {0} {1}\nwait 0.5", 540 + static_cast<int>(centre.x), 960 - static_cast<int>(centre.y)));
    EXPECT_EQ(button.AnchoredPosition().x, 117) << "a claim would have slid it away";

    const Node& toast = *Dialog().Find("0/m_WinningStreakToast");
    Play("tap 0/m_BoxBtn\nwait 0.5\nsee x1");
    EXPECT_EQ(toast.Alpha(), 1);
    Play("drag 200 900 200 1100\nwait 0.5");
    EXPECT_EQ(toast.Alpha(), 0);
}

TEST_F(WinningStreakViews, TheRingRunsFromBeforeTheWinToAfterIt)
{
    Boot();
    auto& entry = *Instantiate<WinningStreakActivityBtn>("Prefab/Streak/WinningStreakActivityBtn", nullptr);
    const Image& ring = *entry.Find("m_Progress")->GetComponent<Image>();
    const struct
    {
        // The first step needs three wins, so the ring stands at 0.1, 0.37 and 0.63, and the third
        // win brings it back to 0.1 and shows the reward bubble.
        float before, after;
        bool hasReward;
    } wins[] = {{0.1f, 0.37f, false}, {0.37f, 0.63f, false}, {0.63f, 0.1f, true}};
    for (const auto& [before, after, hasReward] : wins)
    {
        Win(1);
        // The win is already counted here, yet the ring has to show the standing before it until
        // PlayChangeAni runs.
        entry.Init(true, true);
        EXPECT_NEAR(ring.FillAmount(), before, 0.001f);
        EXPECT_FALSE(entry.Find("m_BubbleUI")->IsActive());
        entry.PlayChangeAni(false);
        Play("wait 2");
        EXPECT_NEAR(ring.FillAmount(), after, 0.001f);
        EXPECT_EQ(entry.Find("m_BubbleUI")->IsActive(), hasReward);
    }
}

TEST_F(WinningStreakViews, StoppingTheEntrysCountdownStopsItHoweverOftenItWasShown)
{
    Boot();
    // Two days on from Tuesday is Thursday, when less than a day is left and the label counts in
    // seconds.
    Play("skip 172800");
    auto& entry = *Instantiate<WinningStreakActivityBtn>("Prefab/Streak/WinningStreakActivityBtn", nullptr);
    const Text& label = *entry.Find("m_TimeText")->GetComponent<Text>();
    entry.Init(false, true);
    // Showing the entry twice must not leave a second countdown behind that StopTime misses.
    entry.Init(false, true);
    const std::string first = label.GetText();
    Play("wait 1.5");
    const std::string later = label.GetText();
    EXPECT_NE(later, first);
    entry.StopTime();
    Play("wait 2");
    EXPECT_EQ(label.GetText(), later);
}

TEST_F(WinningStreakViews, LeftoversAddUpByKindInTheirPlaces)
{
    const struct
    {
        const char* ids;
        std::vector<std::pair<std::string, Vec2>> tiles;
        // Between the clock and a time.
        float spacing;
    } cases[] = {
        {"1,2", {{"+100", {0, -150}}, {"+1", {-180, 150}}, {"+1", {180, 150}}}, 0},
        {"2", {{"+100", {-160, 0}}, {"+1", {160, 0}}}, 0},
        {"3,8", {{"90m", {0, 0}}}, 6},
        {"8", {{"1h", {0, 0}}}, 6},
    };
    for (const auto& [ids, tiles, spacing] : cases)
    {
        Play(Format("restart\ninclude streak/setup/tuesday.play\nset LastUnclaimedRewardsIds text {0}\nwait 1", ids));
        std::vector<const WinningStreakPropPsItem*> shown;
        for (const auto* tile :
             Dialog(UIPath::WinningStreakRewardClaimDialog).GetComponentsInChildren<WinningStreakPropPsItem>())
        {
            // The search also returns tiles that are switched off, so they are left out before
            // counting.
            if (tile->IsActive())
                shown.push_back(tile);
        }
        // Has to stop the test on a mismatch, as the loop below uses the same index for both
        // lists.
        ASSERT_EQ(shown.size(), tiles.size()) << ids;
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            EXPECT_EQ(shown[i]->Find("m_NumText")->GetComponent<Text>()->GetText(), tiles[i].first) << ids;
            EXPECT_EQ(shown[i]->AnchoredPosition(), tiles[i].second) << ids;
            EXPECT_EQ(shown[i]->Find("m_TextHLG")->GetComponent<HorizontalLayout>()->Spacing().x, spacing) << ids;
        }
    }
}

TEST_F(WinningStreakViews, AllLeftoversGetATileOfTheirOwnAndArePaidOnce)
{
    // 77 names no step and must add nothing. The ten real steps hold 1400 coins, 90 minutes of
    // boost and seven kinds of reward in all.
    Boot("set LastUnclaimedRewardsIds text 0,1,2,3,4,5,6,7,8,9,77");
    Play("see +1400\nsee 90m");
    std::vector<Rect> tiles;
    for (const auto* tile :
         Dialog(UIPath::WinningStreakRewardClaimDialog).GetComponentsInChildren<WinningStreakPropPsItem>())
    {
        if (!tile->IsActive())
            continue;
        // Tiles may touch, but the centre of a new one must not lie inside an earlier one.
        for (const Rect& other : tiles)
            EXPECT_FALSE(other.Contains(tile->CanvasBounds().Centre()));
        tiles.push_back(tile->CanvasBounds());
    }
    EXPECT_EQ(tiles.size(), 7u);

    // The tap that follows so soon must not pay again: 100 coins plus 1400 make 1500, and one
    // hammer plus four make 5.
    Play("tap m_ClaimBtn\nwait 0.1\ntap 540 1530\nwait 3\nexpect PropCoinNum 1500\nexpect PropHammerNum 5\nsee 1500");
}

TEST_F(WinningStreakViews, TheDebugDialogDrivesTheStoredActivity)
{
    Boot();
    // The data is cleared before the new start, so a total of 0 shows that the win added earlier
    // did not carry over.
    Play(R"(open Prefab/Dialog/WinningStreakDialogDebug
            see Started: 2025-3-10 00:00:00 Monday
            tap m_AddWinningBtn
            wait 0.5
            see Total wins: 1
            tap m_ReduceDayBtn
            wait 0.5
            expect CurTimeDay_test -1
            tap m_CLearAllDataBtn
            wait 0.5
            see The event has not started.
            tap m_StartActivityBtn
            wait 0.5
            see Total wins: 0
            tap m_FullBtn
            wait 1
            absent WinningStreakDialogDebug)");
    EXPECT_EQ(Streak().GetWinningStreakData()->m_State, WinningStreakState::Finish);
}
} // namespace
