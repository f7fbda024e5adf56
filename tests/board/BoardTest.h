/*
 * Gives board tests a loaded board and the means to play it, from single taps to waiting for a
 * state. Input goes through gestures on the cell views, while Drawing() reads the rules, so a test
 * can see whether both sides agree; ExpectSettledAsModel checks this after letting time pass. The
 * helpers work on the one shared stage, and only the recorded events belong to the fixture.
 */
#pragma once

#include "Moonsum.h"
#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "support/BoardCheck.h"
#include "support/BoardStage.h"
#include "support/DrawnBoard.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

// The board on its stage, played with a finger. A level without a goal is won at once, so most drawings keep a tuft of
// grass that nobody takes.
class BoardTest : public SceneTest, public Owner
{
protected:
    static constexpr float Pitch = LineItem::m_CellDistance;

    BoardTest()
    {
        ProvideServices();
        // An active guide would lock scrolling, so tests start on a level without one unless they
        // choose another.
        PlayerDataModule::Instance().SetLevelIndex(0, BoardStage::LevelWithoutGuide);
    }

    static BoardStage& Stage() { return BoardStage::Get(); }
    static ArcadeCollectBoard& Board() { return Stage().Board(); }
    static GameScrollRect& Scroller() { return Board().GetScrollRect(); }
    static const BoardStage::Reports& Reports() { return Stage().m_Reports; }
    // Dereferences without a check, so the position must be one that the board has a view for.
    static CellItem& View(CellPos pos) { return *Board().GetCellItem(pos); }
    static std::string Drawing() { return DrawnBoard::Of(Stage().Rules()); }

    static void Load(std::string_view drawing)
    {
        Stage().LoadDrawn(drawing);
        RunFrames();
    }

    // So many lines that are not easily cleared, to draw a long board with.
    static std::string Filler(int lines)
    {
        // Each line ends with a separator, so the caller has to append a last row: Filler(4) + "1
        // 9" has the 1 at {4, 0}.
        std::string drawing;
        for (int line = 0; line < lines; ++line)
            drawing += "1 2 3 4 6 7 8 9 5 / ";
        return drawing;
    }

    static void Tap(CellPos pos) { Gestures::Tap(View(pos)); }
    // Just two taps; whether a pair is taken is up to the board, so this also serves for pairs
    // that must be refused.
    static void Take(CellPos a, CellPos b)
    {
        Tap(a);
        Tap(b);
    }
    static void ScrollTo(int row)
    {
        Scroller().SetScrollPos(row, 0);
        RunFrames();
    }

    static std::vector<CellPos> Marked()
    {
        std::vector<CellPos> marked;
        for (const CellItem* view : Board().GetComponentsInChildren<CellItem>())
        {
            if (view->IsSelected())
                marked.push_back(view->GetCellData()->m_Pos);
        }
        return marked;
    }

    // Every raise of the event from now on.
    const std::vector<EventInfo>& Record(const char* name)
    {
        // A map does not move its entries when others are added, so the reference held by the
        // listener and the one returned stay valid as long as the fixture lives.
        std::vector<EventInfo>& raises = m_Raises[name];
        EventManager::Instance().RegisterEvent(name, this, [&raises](EventInfo& info) { raises.push_back(info); });
        return raises;
    }

    static float SecondsUntil(const std::function<bool()>& condition)
    {
        // A condition that already holds gives 0 s. After 1000 frames the wait ends anyway, so the
        // caller must check the time or the condition itself.
        int frames = 0;
        for (; !condition() && frames < 1000; ++frames)
            RunFrames();
        return frames * FrameSeconds;
    }

    static void ExpectSettledAsModel(float seconds = 2)
    {
        RunSeconds(seconds);
        EXPECT_TRUE(Board().IsSettled());
        // No fault reads as empty text, and a fault is printed together with the drawing of the
        // rules.
        EXPECT_EQ(FindBoardFault(Board()).value_or(""), "") << Drawing();
    }

private:
    std::map<std::string, std::vector<EventInfo>> m_Raises;
};
