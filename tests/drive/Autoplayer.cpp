/*
 * Plays the game as a user would, with taps on cells and buttons, until a level is reached or
 * decided. Both public loops repeat one step: tap a cell of a good move if the board takes moves,
 * else press a promising button, else wait a moment. The idle time ties the steps together. It
 * grows while nothing can be tapped, opens up ever less certain taps, and at last ends the run
 * with an error; a tap on a cell or button sets it back to zero.
 */
#include "drive/Autoplayer.h"

#include "board/ArcadeCollectBoard.h"
#include "board/CellItem.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/tutorial/GuideCheckerBoard.h"
#include "support/GoalBot.h"

#include <numeric>

namespace
{
// The first that is part of a live button's name wins.
constexpr std::string_view WaysOn[] = {
    "m_AcceptBtn", "m_CollectRewardBtn", "m_ContinueBtn", "m_ResumeBtn", "m_NextLevelBtn", "m_NewGameBtn", "m_RetryBtn",
    "m_PlayBtn",   "m_GuideMaskBtn",     "m_TapClaimBtn", "m_SignInBtn", "Close",          "Cancel"};
// For a screen that has shown none of those for a while. Then comes any green button, and at last a tap in the middle.
constexpr std::string_view LastResorts[] = {"Claim", "Continue", "Next",      "Start",       "Ok",
                                            "OK",    "Back",     "m_HomeBtn", "m_SignInBtn", "m_VideoBtn"};

constexpr float LookSeconds = 0.25f;
constexpr float LastResortSeconds = 2;
constexpr float BlindTapSeconds = 20;
constexpr float PatienceSeconds = 60;
constexpr int MostTapsInLevel = 3000;

bool IsDecided(const BoardBase& board)
{
    return board.GetGameState() == GameState::Complete || board.GetGameState() == GameState::Failure;
}

bool TakesMoves(const BoardBase& board)
{
    // Only a CheckerBoard has scrolling to wait for; for any other board the cast gives null and
    // the test passes.
    const auto* scrolling = dynamic_cast<const CheckerBoard*>(&board);
    return board.GetGameState() == GameState::Start && board.GetHistory() && !board.IsInProp() &&
           board.UsePropType() == PropType::Coin && (!scrolling || scrolling->IsSettled()) &&
           Screen::Dialogs().empty() && World::Instance().HasFocus();
}

// A guide lifts the cells that it wants taken above its mask. Nothing if it lifts no pair.
CellList GuidedMove(const BoardBase& board, const ArcadeCollectHistory& rules)
{
    const auto isLifted = [&](const CellData* cell) {
        const CellItem* view = board.GetCellItem(cell);
        return view && view->OwnSorting();
    };
    const LineRange inView = board.GetShowIndex();
    // The range includes its last line: 2 to 5 makes four entries, 2, 3, 4 and 5.
    std::vector<int> linesInView(inView.last - inView.first + 1);
    std::iota(linesInView.begin(), linesInView.end(), inView.first);

    CellList move;
    for (CellData* cell : rules.CellsOfLines(linesInView))
    {
        if (!isLifted(cell))
            continue;
        // The first lifted pair is kept as a fallback. A later one replaces it only if its cell
        // passes IsPairCollect, so with several of those the last one wins.
        for (CellData* partner : rules.GetCellDataPairList(*cell))
            if (isLifted(partner) && (move.empty() || rules.IsPairCollect(cell)))
                move = {cell, partner};
    }
    return move;
}

CellList ChooseMove(const BoardBase& board)
{
    // A guide's wish goes before the bot's own choice, since the mask covers the other cells. A
    // board with other rules, or none yet, is asked for a pair itself.
    if (const auto* rules = dynamic_cast<const ArcadeCollectHistory*>(board.GetHistory()))
    {
        const CellList guided = GuidedMove(board, *rules);
        return guided.empty() ? GoalBot::ChooseMove(*rules) : guided;
    }
    const std::optional<CellDataPair> taught = board.FindCellDataPair();
    return taught ? CellList{taught->first, taught->second} : CellList();
}

const Node* FirstNamed(const std::vector<Node*>& buttons, std::span<const std::string_view> names)
{
    // Names are the outer loop, so their order decides and not that of the buttons: with a close
    // button and m_PlayBtn both live, m_PlayBtn is pressed.
    for (const std::string_view name : names)
        for (const Node* button : buttons)
            if (button->Name().find(name) != std::string::npos && Screen::IsTappable(*button))
                return button;
    return nullptr;
}

const Node* MainAction(const std::vector<Node*>& buttons)
{
    for (const Node* button : buttons)
    {
        const Image* face = button->GetComponent<Image>();
        if (face && face->GetSprite().Name().starts_with("ui/button_green") && Screen::IsTappable(*button))
            return button;
    }
    return nullptr;
}
} // namespace

const BoardBase* Autoplayer::Board()
{
    // The board is looked up again only when the last one is gone or inactive, because this is
    // asked at every step.
    if (!m_Board || !m_Board->IsActive())
        m_Board = Screen::Board();
    return m_Board;
}

const BoardBase* Autoplayer::LevelBoard()
{
    return dynamic_cast<const ArcadeCollectBoard*>(Board());
}

void Autoplayer::ReachLevel()
{
    while (!LevelBoard() || !TakesMoves(*LevelBoard()))
        Step();
}

// Leaves a level that is already decided before it waits for the next result. Without the first
// loop a second call would return at once with the old result.
void Autoplayer::FinishLevel()
{
    m_Taps = 0;
    const auto isOver = [this] { return LevelBoard() && IsDecided(*LevelBoard()); };
    while (isOver())
        Step();
    while (!isOver())
        Step();
    // The result is known before the board has finished with it, so this waits until the board
    // says that it is done.
    m_Driver.WaitUntil([this] { return LevelBoard()->IsDone(); }, PatienceSeconds);
}

// Makes one tap or waits one look. The limits are tested first, so a loop that gets nowhere ends
// with an error instead of running on.
void Autoplayer::Step()
{
    if (m_IdleSeconds > PatienceSeconds || m_Taps > MostTapsInLevel)
        throw DriveError("the bot is stuck; the screen holds " + Screen::State());
    // The board comes first; a button is tried only when no cell could be tapped.
    if (TapBoard() || PressButton())
    {
        ++m_Taps;
        m_IdleSeconds = 0;
        return;
    }
    // A blind tap does not reset the idle time, so it is repeated at each look from 20 s until
    // patience runs out at 60 s.
    if (m_IdleSeconds > BlindTapSeconds)
        m_Driver.TapAt(World::Instance().CanvasToScreen({}));
    m_Driver.Wait(LookSeconds);
    m_IdleSeconds += LookSeconds;
}

bool Autoplayer::TapBoard()
{
    const BoardBase* board = Board();
    if (!board || !TakesMoves(*board))
        return false;
    const CellList move = ChooseMove(*board);
    if (move.empty())
        return false;

    // One call taps one cell, so a move takes two steps. If the front cell is already picked, its
    // partner is tapped, as a second tap on the same cell would not complete the pair.
    const CellData& cell = board->FirstCell() == move.front() ? *move.back() : *move.front();
    const std::optional<Vec2> point = m_Driver.ReachCell(cell.m_Pos);
    if (point)
        m_Driver.TapAt(*point);
    // A cell out of reach counts as no tap, which gives the buttons their turn.
    return point.has_value();
}

bool Autoplayer::PressButton()
{
    // A field that waits for typing asks for the player's name, and nothing leads past it without one.
    if (InputField* field = InputField::Focused(); field && field->GetText().empty())
        field->Type("Bot");

    const std::vector<Node*> buttons = Screen::ActiveButtons();
    const Node* button = FirstNamed(buttons, WaysOn);
    // The tutorial's only other button would skip it.
    const bool isInTutorial = dynamic_cast<const GuideCheckerBoard*>(Board());
    // Two seconds are eight looks of 0.25 s, enough for a screen that is still opening to show a
    // better button.
    if (!button && !isInTutorial && m_IdleSeconds >= LastResortSeconds)
    {
        button = FirstNamed(buttons, LastResorts);
        button = button ? button : MainAction(buttons);
    }
    if (!button)
        return false;
    m_Driver.Tap(*button);
    // Gives the screen time to react, so that the next step does not press the same button again.
    m_Driver.Wait(LookSeconds);
    return true;
}
