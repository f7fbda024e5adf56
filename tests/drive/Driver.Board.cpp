/*
 * Carries out the script commands that show a board, prepare a saved one, tap its cells or let the
 * bot play. A tap first brings its cell into view with the wheel and makes sure that nothing
 * covers it, so scripts and the bot can name cells by line and column alone. Boards come from a
 * drawing or a generated level, and a dealt one goes through the saved-level files instead of onto
 * the screen. Playing runs on Autoplayer, with a check for content errors after each level.
 */
#include "drive/Driver.h"

#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "drive/Autoplayer.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/BoardStage.h"
#include "support/DrawnBoard.h"

namespace
{
// Long enough for a slime to leave and the rows to close up after it.
constexpr float ReachSeconds = 8;
// The wheel is turned a step for so many units that the cell is away.
constexpr float UnitsPerWheelStep = 200;
constexpr float WheelSeconds = 0.3f;
// The twenty-first loss ends the command.
constexpr int MostLosses = 20;

// How far the cell's centre lies above (positive) or below the view; 0 when it is in it.
float DistanceFromView(const CellItem& cell, const Rect& view)
{
    // The centre has to be 20 units inside the edge: in a view from 100 to 500, a centre at 90 is
    // clamped to 120 and gives -30.
    constexpr float Margin = 20;
    const float y = cell.CanvasBounds().Centre().y;
    return y - std::clamp(y, view.min.y + Margin, view.max.y - Margin);
}
} // namespace

std::optional<Vec2> Driver::ReachCell(CellPos pos)
{
    // Time passes between the looks and the board may go away, so each look tests the reference
    // anew.
    const Ref<BoardBase> board = Screen::Board();
    std::optional<Vec2> point;
    // Returning true ends the wait, with or without a point; the caller tells success by the
    // point.
    const auto reach = [&] {
        const CellItem* cell = board ? board->GetCellItem(pos) : nullptr;
        // Nothing to wait for, unless an undo is about to bring the line back.
        if (!cell)
            return !board || !board->GetHistory() || board->GetHistory()->CheckIsFindLine(pos.line);

        const Rect view = board->GetScrollRect().ShowRect().CanvasBounds();
        const float distance = DistanceFromView(*cell, view);
        const Vec2 centre = World::Instance().CanvasToScreen(cell->CanvasBounds().Centre());
        if (distance == 0)
        {
            // The topmost node under the centre must belong to the cell, or the tap would land on
            // whatever covers it.
            if (const Node* hit = Pointer::HitTest(centre); hit && cell->Contains(*hit))
                point = centre;
            // A covered cell ends the wait on a board that scrolls. On a fixed board it is looked
            // at again until the time is up.
            return point || board->GetScrollRect().CanScroll();
        }
        if (board->GetScrollRect().CanScroll())
        {
            // The sign gives the direction, and the extra step keeps short distances moving: 400
            // units above make 3 steps, 100 below make -1.5.
            const float steps = std::copysign(1 + std::abs(distance) / UnitsPerWheelStep, distance);
            Pointer::Wheel(World::Instance().CanvasToScreen(view.Centre()), steps);
            Wait(WheelSeconds);
        }
        return false;
    };
    WaitUntil(reach, ReachSeconds);
    return point;
}

void Driver::TapCell(CellPos pos)
{
    if (!Screen::Board())
        throw DriveError("no board is showing; the screen holds " + Screen::State());
    const std::optional<Vec2> point = ReachCell(pos);
    if (!point)
        throw DriveError(Format("cell {0} {1} is absent, covered or out of reach", pos.line, pos.column));
    TapAt(*point);
}

void Driver::DoCell(const Command& command)
{
    TapCell({command.Integer(0), command.Integer(1)});
}

void Driver::DoBoard(const Command& command)
{
    PrepareToShow();
    // After "level" come two whole numbers and perhaps a booster, with "None" as the default.
    // Anything else is a drawing and is passed on whole.
    if (command.Word(0) != "level")
        BoardStage::Get().LoadDrawn(command.Rest(0));
    else if (const auto booster = ParseEnum<BoostPropType>(command.Count() > 3 ? command.Word(3) : "None"))
        BoardStage::Get().LoadGenerated(command.Integer(1), command.Integer(2), *booster);
    else
        throw DriveError("there is no such booster");
    RunFrames(2);
}

void Driver::DoDeal(const Command& command)
{
    DrawnBoard drawn(command.Rest(0));
    // The dealt level takes the id of the level that the player has reached.
    drawn.m_Level.id = PlayerDataModule::Instance().CurrentLevelIndex();
    const std::unique_ptr<ArcadeCollectHistory> rules = drawn.Start();
    // A drawing does not state its goals, so they are derived from what the started rules found in
    // its cells.
    const std::pair<bool, CollectType> goals[] = {{rules->m_IsGrass, CollectType::SpecialCell},
                                                  {rules->m_IsFireFly, CollectType::FireFly},
                                                  {rules->m_IsPlanet, CollectType::Planet},
                                                  {rules->m_IsFlip, CollectType::Floor}};
    for (const auto& [isGoal, category] : goals)
        if (isGoal)
            drawn.m_Level.AddCollectType(category);
    // The record holds the level and the history its state of play, so both are written.
    SavedLevel::WriteRecord(drawn.m_Level);
    SavedLevel::WriteHistory(rules->ToString());
}

void Driver::DoWin(const Command& command)
{
    Autoplayer bot(*this);
    // Only wins count towards the number asked for. Losses add up over the whole command and are
    // not reset by a win.
    for (int won = 0, lost = 0; won < command.Integer(0);)
    {
        bot.FinishLevel();
        FailOnContentErrors();
        if (Screen::Board()->GetGameState() == GameState::Complete)
            ++won;
        else if (++lost > MostLosses)
            throw DriveError("the bot keeps losing");
    }
}

void Driver::DoPlay(const Command& command)
{
    Autoplayer bot(*this);
    // With 0 the bot stops as soon as a level takes moves, and the loop below does not run.
    // Otherwise it finishes that many levels, won or lost.
    if (command.Integer(0) == 0)
        bot.ReachLevel();
    for (int level = 0; level < command.Integer(0); ++level)
    {
        bot.FinishLevel();
        FailOnContentErrors();
    }
}
