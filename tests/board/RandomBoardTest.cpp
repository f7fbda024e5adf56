/*
 * Plays random games from fixed seeds and compares the board with its rules whenever it comes to
 * rest. PlayLevels sets up a level for each seed and plays rounds on it; a round mixes moves with
 * short waits, lets everything finish and hands back a fault as text. The seed decides the level,
 * the frame rate and the rolls, and the moves are logged, so a failure can be played again.
 */
#include "board/BoardTest.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/host/Frame.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Pointer.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/model/Lists.h"

namespace
{
// A hasty player on generated levels and sparse ones: taps, props, undo, revives and restarts, mostly before the last
// has played out. Now and then the board is left to settle, and must then show exactly what the rules hold.
class RandomBoardTest : public BoardTest
{
protected:
    void PlayLevels(int firstSeed, int count)
    {
        for (int seed = firstSeed; seed < firstSeed + count; ++seed)
        {
            // Odd seeds run at 30 frames a second and even ones at 60.
            m_FrameSeconds = seed % 2 ? 1.0f / 30 : 1.0f / 60;
            Begin(seed);
            for (int round = 0; round < RoundsInLevel; ++round)
            {
                SCOPED_TRACE(Format("seed {0}, round {1}", seed, round));
                if (const std::optional<std::string> fault = PlayRound())
                {
                    ADD_FAILURE() << *fault << "\nafter " << m_Moves << "\non " << Drawing();
                    // Later rounds would start from a board that is already wrong. The next seed
                    // sets up a new one.
                    break;
                }
            }
        }
        // Guards against a run that passes because hardly anything was played: six levels must
        // give at least seven pairs.
        EXPECT_GT(Reports().pairs, count);
    }

private:
    static constexpr int RoundsInLevel = 6;
    static constexpr int MovesInRound = 14;
    // A green slime's last tuft lands about then.
    static constexpr float LongestEffectSeconds = 5;

    void Begin(int seed)
    {
        Random::Seed(seed);
        // The player rolls with a generator of its own, so the draws the game makes from Random do
        // not shift the player's rolls.
        m_Dice = RandomGenerator(seed);
        // Clears what the last level stored. It has to come before the settings below, which would
        // otherwise be wiped too.
        Store::DeleteAll();
        PlayerDataModule& player = PlayerDataModule::Instance();
        player.SetDragState(seed % 3 == 0);
        const auto booster = static_cast<BoostPropType>(m_Dice.Range(0, 6));
        const int stage = m_Dice.Range(0, player.StageCount());
        // Seeds 0 and 1 get a sparse board, 2 and 3 a generated one, and so on in pairs, so both
        // kinds are played at both frame rates.
        if (seed / 2 % 2)
            Stage().LoadGenerated(stage, m_Dice.Range(6, GameDefine::ArcadeStageLevel), booster);
        else
            LoadSparseBoard();
        const FindData numbers = Stage().Rules().GetFindData();
        RewardPropController::Instance().LoadLevel(Stage().Rules().LineCount(), numbers.total, numbers.remain);
    }

    // Few numbers in a line, so that most takes clear one.
    void LoadSparseBoard()
    {
        // Repeated entries are weights: 6 of the 15 heads are a plain 5, and 7 of the 15 tails add
        // nothing to the line.
        constexpr std::array Heads{"5", "5", "5", "5", "5", "5", "5g", "5g", "5i", "5o", "5f", "5A", "5R", "5O", "5X"};
        constexpr std::array Tails{"", "", "", "", "", "", "", " 5", " 5", " . 5", " Y2", " B2", " . . G1", " P", " S"};
        std::string drawing = "5* 5! 5?";
        for (int line = m_Dice.Range(6, 30); line > 0; --line)
        {
            drawing += Format(" / . {0}", Heads[m_Dice.Range(0, std::ssize(Heads))]);
            drawing += Tails[m_Dice.Range(0, std::ssize(Tails))];
        }
        PlayerDataModule::Instance().SetLevelIndex(0, BoardStage::LevelWithoutGuide);
        // The drawing is captured by value, so the function can still build the level after this
        // method has returned.
        Stage().Load([drawing] {
            DrawnBoard board(drawing);
            board.m_Level.fireFlyDic = {{FireFlyType::Common, 20}, {FireFlyType::Ice, 4}, {FireFlyType::SuperIce, 4}};
            return board.Start();
        });
    }

    // Gives what is wrong with the board afterwards.
    std::optional<std::string> PlayRound()
    {
        m_Moves.clear();
        // Starting at a random count leaves 1 to 14 moves: a roll of 0 gives 14, a roll of 13
        // gives 1.
        for (int move = m_Dice.Range(0, MovesInRound); move < MovesInRound; ++move)
        {
            Move();
            // The cube favours short waits, so most moves fall into running animations: 0.5 gives
            // about 0.19 seconds, and the limit is 1.5.
            Run(std::pow(m_Dice.Value(), 3.0f) * 1.5f);
        }
        // The player's next touch would end a hint or close an open bubble. None follows here, so
        // both are ended before the board is compared.
        Board().StopGuideHint();
        EventManager::Instance().TriggerEvent(EventName::PlanetCloseProgress);
        Run(LongestEffectSeconds);
        // Up to 40 more seconds for slow chains. A board still busy after that counts as stuck.
        for (int second = 0; second < 20 && !Board().IsSettled(); ++second)
            Run(2);

        if (!Board().IsSettled() || Board().IsInProp())
            return "the board stays busy";
        // A finished level leaves nothing to play on, so it is restarted and compared after the
        // next round.
        if (Board().GetGameState() == GameState::Complete)
            Stage().Restart();
        else if (Scroller().CanScroll() != (Board().UsePropType() == PropType::Coin))
            return "scrolling must be on exactly while no prop is aimed";
        else
            return FindBoardFault(Board());
        return std::nullopt;
    }

    void Move()
    {
        const int roll = m_Dice.Range(0, 100);
        // A revive does not use up the turn; the player goes on with an ordinary move.
        if (Board().GetGameState() == GameState::Failure)
            Note("revive"), Stage().Revive();
        // With a prop aimed, 60 rolls in 100 strike. The other 40 go down the list below, where
        // they start at undo, so no pair is tapped on purpose while aiming.
        if (Board().UsePropType() != PropType::Coin && roll < 60)
            Note("strike"), Stage().Strike();
        else if (roll < 50)
            TapPair();
        else if (roll < 64)
            Note("undo"), Stage().Undo();
        else if (roll < 78)
            UseProp();
        else if (roll < 86)
            TapPropCell();
        else if (roll < 93)
            TapCell(AnyCellInView());
        else if (roll < 96)
            Pointer::Wheel(World::Instance().CanvasToScreen({}), m_Dice.Range(-8, 9));
        else if (roll < 98)
            Note("hint"), Board().ShowGuideHintAni();
        else if (roll < 99)
            Note("lose"), Lose();
        else
            Note("restart"), Stage().Restart();
    }

    void UseProp()
    {
        constexpr std::array Props{PropType::Hammer, PropType::Bomb, PropType::Bomb, PropType::Rocket};
        const PropType prop = Props[m_Dice.Range(0, std::ssize(Props))];
        Note(EnumName(prop));
        Stage().UseProp(prop);
    }

    void Lose()
    {
        // The rules can be lost only in running play, so the roll is dropped in any other state or
        // while a prop is aimed.
        if (Board().GetGameState() != GameState::Start || Board().UsePropType() != PropType::Coin)
            return;
        Board().SetGameState(GameState::Failure);
        Board().GameFailure();
    }

    // Mostly one that empties a line, since collapses are where the rows can go wrong.
    void TapPair()
    {
        const ArcadeCollectHistory& rules = Stage().Rules();
        // Keeps the cells that are in view and have a partner now. The partner itself may lie
        // outside the view.
        CellList cells = Lists::Where(rules.GetRandomUseCellList(), [&](const CellData* cell) {
            return Board().GetShowIndex().Contains(cell->m_Pos.line) && rules.CheckCellDataPair(*cell);
        });
        const auto numbersBeside = [&](const CellData* cell) {
            return rules.GetLineData(cell->m_Pos.line)->GetNotFindNum();
        };
        // Puts cells whose line has the fewest numbers left in front. The sort is stable, so ties
        // keep the random order of the list; in the other 30 percent the whole order stays random.
        if (m_Dice.Value() < 0.7f)
            std::ranges::stable_sort(cells, {}, numbersBeside);
        if (cells.empty())
            return;
        // Read before the first tap, which may already change what the rules would answer.
        const CellPos partner = rules.CheckCellDataPair(*cells.front())->m_Pos;
        TapCell(cells.front()->m_Pos);
        TapCell(partner);
    }

    void TapPropCell()
    {
        if (const CellData* cell = Lists::FirstWhere(Stage().Rules().m_UseCellDataList, &CellData::IsFindTypeProp))
            TapCell(cell->m_Pos);
    }

    CellPos AnyCellInView()
    {
        const LineRange lines = Board().GetShowIndex();
        // The upper bound of Range is left out of the draw, hence the + 1 to include the last
        // line.
        const int line = m_Dice.Range(lines.first, lines.last + 1);
        return {line, m_Dice.Range(0, GameDefine::ColumnNum)};
    }

    void TapCell(CellPos pos)
    {
        // A reward mark would open a dialog.
        const CellItem* view = Board().GetCellItem(pos);
        if (!view || (view->GetCellData() && view->GetCellData()->IsFindTypeReward()))
            return;
        if (!Board().GetShowIndex().Contains(pos.line) && Scroller().CanScroll())
        {
            // Puts the line four rows below the top. The frame after it lets the views move, so
            // that the centre read below is the new one.
            Scroller().SetScrollPos(Stage().Rules().GetLineShowIndex(pos.line) - 4, 0);
            RunFrame(m_FrameSeconds);
        }
        const Vec2 centre = Gestures::CentreOf(*view);
        // Outside the visible area the touch would land on something else. The move is logged only
        // after this check, so the log holds real taps.
        if (!Scroller().ShowRect().CanvasBounds().Contains(centre))
            return;

        Note(Format("{0}:{1}", pos.line, pos.column));
        // Press and release fall into separate frames, so the touch is seen both going down and
        // coming up.
        Pointer::Press(World::Instance().CanvasToScreen(centre));
        RunFrame(m_FrameSeconds);
        Pointer::Release(Pointer::Position());
        RunFrame(m_FrameSeconds);
    }

    void Run(float seconds)
    {
        Note(Format("({0:F1})", seconds));
        // A rest of up to one frame is dropped. A wait of 0.01 seconds runs no frame at all, and
        // the next move follows at once.
        for (; seconds > m_FrameSeconds; seconds -= m_FrameSeconds)
            RunFrame(m_FrameSeconds);
    }

    void Note(std::string_view move) { m_Moves.append(move).append(" "); }

    RandomGenerator m_Dice{0};
    float m_FrameSeconds = FrameSeconds;
    // This round's, for the message of a failure.
    std::string m_Moves;
};

using RandomBoardSoak = RandomBoardTest;

TEST_F(RandomBoardTest, TheSettledBoardShowsWhatTheRulesHold)
{
    PlayLevels(0, 6);
}

// The same test over seeds 100 to 249. Its own suite name lets a filter choose or leave out this
// long run.
TEST_F(RandomBoardSoak, TheSettledBoardShowsWhatTheRulesHold)
{
    PlayLevels(100, 150);
}
} // namespace
