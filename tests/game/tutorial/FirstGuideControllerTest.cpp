/*
 * Plays the first tutorial by tapping cells at fixed positions and checks its hints, score, clock
 * and closing gift. The board is the same at each start, so a test can run the lessons script and
 * then finish with the last two pairs. What happens after the last pair is a matter of timing: the
 * score has to land, the gift opens, and only then does a tap lead home. The waits between the
 * steps are therefore part of what is checked.
 */
#include "app/core/SceneController.h"
#include "app/core/Timer.h"
#include "board/BoardBase.h"
#include "board/CellItem.h"
#include "drive/Screen.h"
#include "engine/host/Frame.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/HistoryBase.h"
#include "support/GameTest.h"

namespace
{
class FirstGuideControllerTest : public GameTest
{
protected:
    // The options are put directly in front of the first command, so they must end with a line
    // break.
    void Start(const std::string& options = "") { Play(options + "include setup/consented.play\nwait 0.5"); }
    // Two pairs, 0 6 with 2 7 and 1 7 with 2 1. They are what the lessons script leaves to be
    // taken, so it has to run first.
    void TakeLastPairs() { Play("cell 0 6\ncell 2 7\ncell 1 7\ncell 2 1"); }

    static GameScene Scene() { return SceneController::Instance().CurrentScene(); }
    static Node& Find(std::string_view name) { return *Screen::NodesNamed(name).at(0); }
    static const std::string& Label(std::string_view name) { return Find(name).GetComponent<Text>()->GetText(); }
    static bool IsHinted(CellPos pos) { return Screen::Board()->GetCellItem(pos)->IsHinted(); }
};
} // namespace

TEST_F(FirstGuideControllerTest, APairThatHasNotBeenTaughtYetIsRefused)
{
    Start();
    // These cells belong to a later lesson, so the score stays at 0. The pair after them is of the
    // kind being taught and brings 10.
    Play("cell 1 8\ncell 2 0\nwait 2");
    EXPECT_EQ(Label("m_ScoreText"), "0");
    Play("cell 1 4\ncell 1 5\nwait 2");
    EXPECT_EQ(Label("m_ScoreText"), "10");
}

TEST_F(FirstGuideControllerTest, TheHintOutlastsOtherPairsAndMovesOnOnceItIsFollowed)
{
    Start();
    Play("cell 1 4\ncell 1 5\nwait 1");
    // Another allowed pair has been taken, yet the hint still marks its own two cells and the hand
    // still shows.
    EXPECT_TRUE(IsHinted({0, 0}) && IsHinted({1, 0}));
    EXPECT_GT(Find("m_Hand").Alpha(), 0);

    // The first tap on a hinted cell takes the hint and the hand away. The second completes the
    // pair, and the next hint appears within 1.2 seconds.
    Play("cell 1 0");
    EXPECT_FALSE(IsHinted({0, 0}));
    EXPECT_EQ(Find("m_Hand").Alpha(), 0);
    Play("cell 0 0\nwait 1.2");
    EXPECT_TRUE(IsHinted({0, 2}) && IsHinted({1, 1}));
}

TEST_F(FirstGuideControllerTest, AScoreThatLandsLateDoesNotCancelTheEnd)
{
    Start();
    Play("include setup/tutorial_lessons.play");
    // The first of these ends far from the score's label, the last close to it.
    Play("cell 1 7\ncell 2 1\ncell 2 7\ncell 0 6\nwait 3\nexpect FirstGuideOver 1");
    // The label must have caught up with the board, so the score that was still on its way when
    // the last pair was taken has been counted.
    EXPECT_EQ(Label("m_ScoreText"), std::to_string(Screen::Board()->GetHistory()->m_Score));
}

TEST_F(FirstGuideControllerTest, TheGiftCannotBeTappedAwayBeforeItHasOpened)
{
    Start();
    Play("include setup/tutorial_lessons.play");
    TakeLastPairs();
    // The same tap is tried twice. After 3.5 seconds the gift is still opening and the scene
    // stays, and two seconds later the prompt is up and the tap leads home.
    Play("wait 3.5\ntap 540 900\nwait 0.2");
    EXPECT_EQ(Scene(), GameScene::FirstGame);
    Play("wait 2\nsee Tap to claim\ntap 540 900\nwait 0.2");
    EXPECT_EQ(Scene(), GameScene::Home);
}

TEST_F(FirstGuideControllerTest, TheGiftsLandInAnArchEachNamedClearOfTheOthers)
{
    Start();
    Play("include setup/tutorial_lessons.play");
    TakeLastPairs();
    Play("wait 6\nsee Tap to claim");
    // The places mirror each other around the middle: 400 to either side at height 210, 200 to
    // either side at 290, and the hammer on top at 350.
    const std::pair<const char*, Vec2> landings[] = {
        {"m_RocketRect", {-400, 210}}, {"m_BombRect", {-200, 290}}, {"m_HammerRect", {0, 350}},
        {"m_UndoRect", {200, 290}},    {"m_BoostRect", {400, 210}},
    };
    std::vector<Rect> drawn;
    for (const auto& [name, landing] : landings)
    {
        const Node& prop = Find(name);
        EXPECT_EQ(prop.AnchoredPosition(), landing) << name;
        EXPECT_FLOAT_EQ(prop.Scale().x, 0.6f) << name;
        // The picture, and the plate with the name.
        for (const Node* part : prop.Children())
            drawn.push_back(part->CanvasBounds());
    }
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        // Of another gift.
        for (size_t j = (i / 2 + 1) * 2; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << i << " " << j;
    }
}

TEST_F(FirstGuideControllerTest, AReplayEndsWithoutTheGift)
{
    // With the tutorial marked as over, the game opens at home and the tutorial is started from
    // the settings.
    Start("set FirstGuideOver text 1\n");
    Play("until m_SettingBtn\ntap m_SettingBtn\nuntil m_TutorialsBtn\ntap m_TutorialsBtn\nwait 1");
    Play("include setup/tutorial_lessons.play");
    TakeLastPairs();
    Play("until m_TapClaimBtn\nabsent m_RectNormal\ntap m_TapClaimBtn\nwait 0.2\nexpect "
         "TutorialState 0");
    EXPECT_EQ(Scene(), GameScene::Home);
}

TEST_F(FirstGuideControllerTest, TheClockAndTheBoardRestWithoutTheFocus)
{
    Start();
    // Five seconds without the focus must not count: the clock still says 2, and one second after
    // the focus returns it says 3.
    Play("wait 2\nfocus off\nwait 5");
    EXPECT_EQ(Label("m_TimeText"), "00:02");
    EXPECT_EQ(Screen::Board()->GetGameState(), GameState::Pause);
    Play("focus on\nwait 1");
    EXPECT_EQ(Label("m_TimeText"), "00:03");
    EXPECT_EQ(Screen::Board()->GetGameState(), GameState::Start);
}

TEST_F(FirstGuideControllerTest, TheClockKeepsTimeForAnHourAtAnyFrameRate)
{
    // A small error per frame would add up over an hour, which takes 216000 frames at 60 per
    // second and 108000 at 30.
    for (const int framesPerSecond : {60, 30})
    {
        const float frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
        // From the frame that starts the clock, which it counts.
        Play("include setup/consented.play\nwait 0");
        const Timer* clock = nullptr;
        // The clock is looked up again after each frame, because the scene that holds it is not
        // there at first.
        while (!clock || !clock->IsPlay())
        {
            RunFrame(frameSeconds);
            clock = World::Instance().Scene().GetComponentInChildren<Timer>();
        }
        const auto playFor = [&](int seconds, int& played) {
            for (; played < seconds * framesPerSecond; ++played)
                RunFrame(frameSeconds);
        };

        // The frame that started the clock is the first one played. At 30 frames per second, 59
        // seconds then need 1769 more.
        int played = 1;
        playFor(59, played);
        EXPECT_EQ(Label("m_TimeText"), "00:59") << framesPerSecond;
        playFor(3599, played);
        EXPECT_EQ(Label("m_TimeText"), "59:59") << framesPerSecond;
        playFor(3600, played);
        // The hours appear only when the first one is full, one second after 59:59.
        EXPECT_EQ(Label("m_TimeText"), "01:00:00") << framesPerSecond;
        Play("restart");
    }
}

TEST_F(FirstGuideControllerTest, APcSaysClick)
{
    Start("options --set is_pc=true\n");
    Play("see Click two neighbours");
}
