/*
 * Plays small drawn boards and checks what follows a move: the end of a level, revive and restart,
 * fire flies, props and guides. A test loads a drawing, acts on it with taps or calls to the
 * stage, and then reads the report counters, the recorded events or the time until a state is
 * reached. Many tests finish by letting the board settle and comparing its views with the rules,
 * which finds effects that were left half done.
 */
#include "board/BoardTest.h"

#include "app/storage/PlayerPrefsUtil.h"
#include "home/rules/RewardPropController.h"

namespace
{
class ArcadeCollectBoardTest : public BoardTest
{
protected:
    // Times are measured in whole frames, so a few frames of difference are allowed.
    static constexpr float Slack = 4 * FrameSeconds;

    // Loads the drawing as that level of a player who has come no further.
    static void LoadLesson(int stage, int level, std::string_view drawing)
    {
        // The progress has to be in place before the load, so that the board starts with it and
        // can choose its guide.
        PlayerDataModule& player = PlayerDataModule::Instance();
        player.SetCurrentStageIndex(stage);
        player.SetUnlockedStageIndex(stage);
        player.SetUnlockedLevelIndex(level);
        player.SetLevelIndex(stage, level);
        // The lambda copies the view of the text and not its characters, so the text must live as
        // long as the stage may build the level from it. The callers here pass literals.
        Stage().Load([drawing] { return DrawnBoard(drawing).Start(); });
        RunFrames();
    }

    // Use it only while a cell is selected or aimed at, since FirstCell() can be null.
    static CellPos AimedAt() { return Board().FirstCell()->m_Pos; }
};

// ---- The end of a level

TEST_F(ArcadeCollectBoardTest, TheEndIsReportedOnceTheBoardHasSettled)
{
    // Each case takes the 1 and the 9. In "1g 9 2" that removes the only grass and completes the
    // level; in "1 9 2g" the grass stays without a partner, so it fails. The seconds run from the
    // take to the report and grow with what must finish first: 0.4 with one row, 0.8 when the
    // emptied row has another below it.
    const struct
    {
        const char* drawing;
        GameState state;
        float seconds;
    } cases[] = {
        {"1g 9 2", GameState::Complete, 0.4f},
        {"1g 9 / 2", GameState::Complete, 0.8f},
        {"1 9 2g", GameState::Failure, 0.4f},
        {"1 9 Y1 2", GameState::Complete, 1.4f},
        {"1 9 / 2 B1 4 5", GameState::Complete, 1.4f + 0.8f},
        {"1 9 / 2i B1 4i 5ig", GameState::Failure, 3.4f + 0.8f},
    };
    for (const auto& [drawing, state, seconds] : cases)
    {
        SCOPED_TRACE(drawing);
        Load(drawing);
        // Cleared after the load, so that the counts below belong to this case alone.
        Stage().m_Reports = {};
        Take({0, 0}, {0, 1});
        // The state changes with the take itself; only the report waits for the board.
        EXPECT_EQ(Board().GetGameState(), state);
        EXPECT_NEAR(SecondsUntil([] { return Reports().completions + Reports().failures > 0; }), seconds, Slack);
        // Leaves time for a second report to arrive. The comparisons below give 0 or 1, so they
        // demand one report of the right kind and none of the other.
        RunSeconds(1);
        EXPECT_EQ(Reports().completions, state == GameState::Complete);
        EXPECT_EQ(Reports().failures, state == GameState::Failure);
    }
}

TEST_F(ArcadeCollectBoardTest, AnEndThatIsForcedDuringATakeIsReportedOnce)
{
    Load("1 9 4 4 3g");
    Take({0, 0}, {0, 1});
    // The end is forced while the take is still being played out. What the board does when it
    // settles must not add a second report.
    Board().SetGameState(GameState::Failure);
    Board().GameFailure();
    RunSeconds(1);
    EXPECT_EQ(Reports().failures, 1);

    // The revive opens the level again, so that an end of the other kind can be reported, and
    // again only once for two calls.
    Stage().Revive();
    Board().SetGameState(GameState::Complete);
    Board().GameComplete();
    Board().GameComplete();
    EXPECT_EQ(Reports().completions, 1);
}

TEST_F(ArcadeCollectBoardTest, TheClosingSweepMakesStarsAndThenCallsForThem)
{
    const auto& stars = Record(EventName::CreateCompleteNumStar);
    const auto& collects = Record(EventName::PlayStarCollectAni);
    Load("1g 9 2 3~ 4");
    Take({0, 0}, {0, 1});
    SecondsUntil([&] { return !collects.empty(); });
    // Three cells are left after the take, the 2, the 3 and the 4, and the sweep makes three
    // stars.
    EXPECT_EQ(stars.size(), 3u);
    ExpectSettledAsModel();
    EXPECT_EQ(collects.size(), 1u);
}

TEST_F(ArcadeCollectBoardTest, ARewardMarkIsLaidOnlyOnACellThatStays)
{
    // The mark would go to {0, 1}, the cell tapped last. In "1 9 / 4 4 3g" the take empties the
    // first row, so the cell does not stay, and in "1g 9 4 4" the take wins the level.
    const struct
    {
        const char* drawing;
        bool isMarked;
    } cases[] = {{"1 9 4 4 3g", true}, {"1 9 / 4 4 3g", false}, {"1 9o 4 4 3g", false}, {"1g 9 4 4", false}};
    for (const auto& [drawing, isMarked] : cases)
    {
        Load(drawing);
        PlayerDataModule::Instance().SetUnlockedLevelIndex(20);
        // Set up anew for each case, so that a mark given in one case has no influence on the
        // next.
        RewardPropController::Instance().ClearLevelHistory();
        RewardPropController::Instance().LoadLevel(30, 10, 5);
        Take({0, 0}, {0, 1});
        EXPECT_EQ(Stage().Rules().GetCellData({0, 1})->IsFindTypeReward(), isMarked) << drawing;
    }
}

TEST_F(ArcadeCollectBoardTest, AReviveFillsTheEmptyRows)
{
    // A short and a long board. Each drawing has lines + 1 rows and must have two more after the
    // revive: 1 becomes 3, and 13 becomes 15.
    for (const int lines : {0, 12})
    {
        std::string drawing = "1 9 2g";
        for (int line = 0; line < lines; ++line)
            drawing += " / S";
        Load(drawing);
        Take({0, 0}, {0, 1});
        RunSeconds(0.5f);
        Stage().Revive();
        EXPECT_EQ(Stage().Rules().LineCount(), lines + 3);
        EXPECT_EQ(Board().GetGameState(), GameState::Start);
        ExpectSettledAsModel();
    }
}

TEST_F(ArcadeCollectBoardTest, ARestartDropsWhatWasStillToHappen)
{
    const struct
    {
        const char* what;
        Action begin;
    } cases[] = {
        {"a line that is vanishing",
         [] {
             Take({0, 0}, {0, 1});
         }},
        {"a fire fly on its way",
         [] {
             Take({1, 0}, {1, 1});
         }},
        {"a collapse that waits for a slime",
         [] {
             Take({2, 0}, {2, 1});
         }},
        {"a rocket", [] { Stage().UseProp(PropType::Rocket); }},
        {"a strike", [] { Stage().UseProp(PropType::Hammer), RunSeconds(0.4f), Stage().Strike(); }},
    };
    const auto& slimes = Record(EventName::ArcadeCollectPlanet);
    for (const auto& [what, begin] : cases)
    {
        SCOPED_TRACE(what);
        // Built by hand because the fire flies of the type Ice are set on the level itself.
        Stage().Load([] {
            DrawnBoard board("1 9 / 2! 8 3 / 4 6 / 5 Y1 7 7 3g");
            board.m_Level.fireFlyDic[FireFlyType::Ice] = 3;
            return board.Start();
        });
        // What a restart must lead back to, whichever effect was under way.
        const std::string fresh = Drawing();
        begin();
        // Few enough frames for the effect to be still under way when the restart comes.
        RunFrames(5);
        Stage().Restart();
        // Asked before any frame has run: a lock held by the dropped effect must go with the
        // restart itself.
        EXPECT_TRUE(Scroller().CanScroll());
        // Four seconds give any call that survived the restart time to change the board or to
        // raise the event.
        ExpectSettledAsModel(4);
        EXPECT_EQ(Drawing(), fresh);
        EXPECT_TRUE(slimes.empty());
    }
}

// ---- Fire flies

TEST_F(ArcadeCollectBoardTest, AFireFlyCanBeCaughtBeforeItHasArrived)
{
    const auto& catches = Record(EventName::ArcadeCollectFireFly);
    // The board is almost all fives, which pair with each other, so that the fire fly's next cell
    // has a partner ready.
    Stage().Load([] {
        DrawnBoard board("5* 5 5 5 5 5 5 5 5 / 5 5 5 5 5 5 5 5 S / 1ig 1ii S");
        board.m_Level.fireFlyDic[FireFlyType::Common] = 2;
        return board.Start();
    });
    Take({0, 0}, {0, 1});
    // The rules name the new cell as soon as the pair is taken, while the view is still flying
    // there. Taking that cell right away catches the fire fly on its way.
    CellData& perch = *Stage().Rules().m_FireFlyDic.at(FireFlyType::Common);
    Take(Stage().Rules().CheckCellDataPair(perch)->m_Pos, perch.m_Pos);

    EXPECT_EQ(catches.size(), 2u);
    ExpectSettledAsModel(4);
}

// ---- Props

TEST_F(ArcadeCollectBoardTest, TheHammerIsAimedByTapsAndDragsAndStrikesAfterItsSwing)
{
    const auto& aims = Record(EventName::UpdateHammerBtnState);
    const auto& bars = Record(EventName::ShowPropUseUI);
    // Four filler lines put the drawn line at row 4, so the prop cell 4A is {4, 3}.
    Load(Filler(4) + "1 2 S 4A 5g / " + Filler(20) + "3g");
    Stage().UseProp(PropType::Bomb);
    RunSeconds(0.4f);
    EXPECT_EQ(bars.at(0).Value.As<PropType>(), PropType::Bomb);

    // A prop cell is aimed at like any other.
    Tap({4, 3});
    EXPECT_EQ(AimedAt(), (CellPos{4, 3}));
    // Aiming does not count as being in a prop, and the tap must not set off the prop cell.
    EXPECT_FALSE(Board().IsInProp());

    // The board follows an aim that is dragged to its edge.
    const int top = Scroller().GetShowIndex();
    Gestures::Drag(Gestures::CentreOf(View({top + 5, 4})), {0, -3 * Pitch});
    EXPECT_GT(Scroller().GetShowIndex(), top);
    const CellData& target = *Board().FirstCell();
    // The finger started on row top + 5 and moved down three rows, which gives top + 8; the
    // scrolling under it can only add to that.
    EXPECT_GE(target.m_Pos.line, top + 8);
    // The last aim event must carry the count that the rules work out for the same cell.
    EXPECT_EQ(aims.back().Value.As<int>(), Stage().Rules().GetHammerCell(Board().FirstCell(), false)->m_TargetCount);

    Stage().Strike();
    // Too late to cancel: the target must still be found, about 0.8 s after the strike.
    Board().HammerCancel();
    EXPECT_NEAR(SecondsUntil([&] { return target.m_IsFind; }), 0.8f, Slack);
    // Measured from the hit and not from the strike, so the hammer is ready again about 1.2 s
    // after the strike.
    EXPECT_NEAR(SecondsUntil([] { return Board().CheckCanUseHammer(); }), 0.4f, Slack);
    ExpectSettledAsModel();
    EXPECT_TRUE(Scroller().CanScroll());
}

TEST_F(ArcadeCollectBoardTest, AHammerWithoutAnAimIsPutAway)
{
    const auto& bars = Record(EventName::ShowPropUseUI);
    for (const Action& putAway : {Action([] { Stage().Strike(); }), Action([] { Board().HammerCancel(); })})
    {
        // The target lies at the edge, so the board scrolls before it aims.
        Load("1 9 3g");
        Stage().UseProp(PropType::Hammer);
        // Put away at once, before there is an aim. The bar must not appear later either, and the
        // take below shows that taps select cells again.
        putAway();
        ExpectSettledAsModel();
        Take({0, 0}, {0, 1});
        EXPECT_EQ(Drawing(), ". . 3g");
        EXPECT_TRUE(bars.empty());
    }
}

TEST_F(ArcadeCollectBoardTest, APropShutsThePlayerOutUntilItHasStruck)
{
    // The seconds run from the start of the prop until the board leaves it. The line "5" has no
    // prop cell and stands for the rocket that is started through the stage.
    const struct
    {
        const char* line;
        float seconds;
    } cases[] = {{"5A", 0.8f}, {"5R", 1}, {"5O", 0.8f}, {"5X", 0.3f}, {"5", 0.9f + 1.3f}};
    for (const auto& [line, seconds] : cases)
    {
        SCOPED_TRACE(line);
        Load("S / S / S / " + (line + std::string(" 1g 2g 3g 4ig 6g 7g 8g 9g / 1g 2g 3g 4g 6g 7g 8iig 9g 9g")));
        const int scoreBefore = Reports().score;
        if (Stage().Rules().GetCellData({3, 0})->IsFindTypeProp())
            Tap({3, 0});
        else
            Stage().UseProp(PropType::Rocket);
        // An ordinary number, tapped while the prop is running. The tap must be ignored, so no
        // cell is selected afterwards.
        Tap({4, 8});

        EXPECT_EQ(Board().FirstCell(), nullptr);
        // The score is already added, although the prop has not finished its effect.
        EXPECT_GT(Reports().score, scoreBefore);
        EXPECT_NEAR(SecondsUntil([] { return !Board().IsInProp(); }), seconds, Slack);
        ExpectSettledAsModel();
        EXPECT_EQ(Scroller().GetShowIndex(), 0);
    }
}

TEST_F(ArcadeCollectBoardTest, TheBoardScrollsToWhereAnAirplaneStrikes)
{
    // The only grass is in row 20, after the first line and 19 filler lines, far below the prop
    // cell. Show index 13 brings it into view, seven rows further down.
    Load("5A 1 1 / " + Filler(19) + "3g / " + Filler(8) + "4");
    Tap({0, 0});
    SecondsUntil([] { return !Board().IsInProp(); });
    EXPECT_EQ(Scroller().GetShowIndex(), 13);
}

// ---- Guides

TEST_F(ArcadeCollectBoardTest, ACollectGuideIsShownUntilItHasBeenFollowed)
{
    // Stage and level decide which guide appears, and the key is the flag saved once it has been
    // followed. The guided cell is {2, 2} in each drawing, with its partner 9 next to it.
    const struct
    {
        int stage, level;
        GuideType type;
        const char* drawing;
        const char* doneKey;
    } cases[] = {
        {0, 0, GuideType::Grass, "S / S / 2 3 1g 9 4 / 2 6g", "FirstGrassGuide"},
        {0, 5, GuideType::FireFly, "S / S / 2 3 1* 9 4 / 2 6!", "FirstFireFlyGuide"},
        {1, 0, GuideType::Planet, "S / S / 2 3 1 9 4 / 2 6 Y5", "FirstPlanetGuide"},
    };
    PlayerDataModule::Instance().SetIsUseOldGuide(true);
    const auto& shown = Record(EventName::ShowCollectGuide);
    const auto& hidden = Record(EventName::HideCollectGuide);
    for (const auto& [stage, level, type, drawing, doneKey] : cases)
    {
        SCOPED_TRACE(doneKey);
        LoadLesson(stage, level, drawing);
        // Both records run on through the cases, so their difference is checked: one more shown
        // than hidden means that a guide is on the screen.
        ASSERT_EQ(shown.size(), hidden.size() + 1);
        EXPECT_EQ(shown.back().ValueList[0].As<GuideType>(), type);
        EXPECT_TRUE(View({2, 2}).IsGuide());
        EXPECT_FALSE(Scroller().CanScroll());

        Take({2, 2}, {2, 3});
        EXPECT_TRUE(PlayerPrefsUtil::GetBool(doneKey));
        ExpectSettledAsModel(3);
        EXPECT_TRUE(Scroller().CanScroll());
        Stage().Restart();
        // The restarted lesson shows no new guide, because the flag has been saved.
        EXPECT_EQ(shown.size(), hidden.size());
    }
}

TEST_F(ArcadeCollectBoardTest, ACollectGuideEndsWhenItsCellHasLostItsPartners)
{
    const auto& hidden = Record(EventName::HideCollectGuide);
    LoadLesson(0, 0, "S / S / 2 3 1g 9 4 / 2 6 5 9");
    ASSERT_TRUE(View({2, 2}).IsGuide());
    // These are the only two nines, so taking them together leaves the guided 1 without a partner.
    Take({2, 3}, {3, 3});
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_FALSE(View({2, 2}).IsGuide());
}

TEST_F(ArcadeCollectBoardTest, APlayMethodGuideEndsWithAPairOnGrassOrIsDroppedWithoutItsCells)
{
    PlayerDataModule::Instance().SetIsUseOldGuide(false);
    const auto& shown = Record(EventName::ShowPlayMethodGuide);
    const auto& hidden = Record(EventName::HidePlayMethodGuide);
    // There is no pair to point at, so no guide is shown and scrolling stays free.
    LoadLesson(0, 0, "1g 2 3");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Scroller().CanScroll());

    LoadLesson(0, 0, "4g 4g 2 8 3g");
    EXPECT_EQ(shown.at(0).ValueList[0].As<GuideType>(), GuideType::SameNear);
    EXPECT_TRUE(View({0, 0}).IsGuide() && View({0, 1}).IsGuide());
    // A pair without grass does not end the guide; the two fours with grass do.
    Take({0, 2}, {0, 3});
    EXPECT_TRUE(hidden.empty());
    Take({0, 0}, {0, 1});
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("FirstGuideOver"));
}
} // namespace
