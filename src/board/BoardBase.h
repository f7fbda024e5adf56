#pragma once

#include "board/CellCallbacks.h"
#include "engine/scene/Component.h"
#include "puzzle/model/HammerData.h"

class CellItem;
class GameScrollRect;
class HistoryBase;
class LineItem;
class Step;
struct BoardShakeData;

// What a board tells the scene that it stands in. Any of them may be left out.
struct BoardActions
{
    // The score's popup starts at a world position, after a delay.
    Callback<void(int addScore, Vec2 start, float delay)> m_AddScoreAction;
    Callback<void()> m_SaveHistoryAction;
    Callback<void()> m_FindPairAction;
    // With the cells left for the closing sweep, and the score that it adds.
    Callback<void(int remainNum, int addScore)> m_CompleteAction;
    Callback<void()> m_FailureAction;
};

// A level on screen. It stands between the cells' touch handlers and the rules: it turns taps and swipes into
// selections, pairs and aims, keeps the level's state, and reports its end. Derived boards lay out the rows.
class BoardBase : public Component
{
public:
    // ---- The level

    // Once, before all else.
    virtual void Init(GameScrollRect& scrollRect, BoardActions actions);
    // Hiding gives back every row, and drops whatever was still to happen.
    virtual void ShowBoard(bool isShow);
    // The caller keeps the rules alive until the board is hidden or loads others.
    virtual void LoadLevel(HistoryBase& history);
    virtual void GameStart();
    void GamePause(bool isPause);
    // These two report the level's end, unless that has been done.
    virtual void GameComplete();
    virtual void GameFailure();
    virtual void GameRevive();

    GameState GetGameState() const { return m_GameState; }
    void SetGameState(GameState state);
    // Whether the end has been reported.
    bool IsDone() const { return m_IsDone; }

    // The play clock: every whole second, and every frame.
    virtual void TimerShowEvent(int /*seconds*/) {}
    virtual void TimerUpdateEvent(float /*seconds*/) {}
    // The board's area has changed its size.
    virtual void UpdateBottomUI() {}
    void DoBoardShake(const BoardShakeData& shake);

    // ---- What it shows

    HistoryBase* GetHistory() const;
    GameScrollRect& GetScrollRect() const;
    // The lines of the first and the last row in view.
    virtual LineRange GetShowIndex() const = 0;
    // Null for a line that has no view, as a cleared one.
    LineItem* GetLineItem(int lineIndex) const;
    CellItem* GetCellItem(CellPos pos) const;
    CellItem* GetCellItem(const CellData* cell) const;
    // The selected cell, or the one aimed at.
    CellData* FirstCell() const { return m_FirstCell; }
    // Whether a prop is at work, so that touches are ignored.
    bool IsInProp() const { return m_IsInProp; }
    // The prop being aimed or used; Coin for none.
    PropType UsePropType() const { return m_UsePropType; }

    // ---- Hints

    void ShowGuideHintAni();
    void StopGuideHint();
    virtual std::optional<CellDataPair> FindCellDataPair() const;

    // ---- Props

    // For the hammer and the bomb.
    virtual bool CheckCanUseHammer() const;
    virtual bool CheckCanUseRocket() const;
    virtual void EnterProp(PropType prop);
    // Puts the hammer or the bomb away, unless it is striking.
    void HammerCancel();
    // The player has confirmed the aim.
    void UseHammerProp();

    bool CheckCanUseUndo(bool checkPropState) const;
    // Shows a step that the rules have just undone.
    void Undo(const Step& step);

protected:
    void OnUpdate() override;

    virtual void Recycle();
    // Calls after a delay, or at once without one, unless the level is gone by then.
    JobHandle After(float delay, Action action);
    // The views of those cells that have one.
    template <class Cells>
    std::vector<CellItem*> ViewsOf(const Cells& cells) const
    {
        std::vector<CellItem*> views;
        for (const auto& cell : cells)
            if (CellItem* view = GetCellItem(cell))
                views.push_back(view);
        return views;
    }

    virtual bool CheckIsPair(const CellData& a, const CellData& b) const;
    // Takes the selected cell together with this one. The base only sounds it, counts it and tells of it.
    virtual void CellPair(CellData& cell);
    static void PlayMatchSound();
    // After anything was taken.
    void FindCell();
    // Right after the rules have changed: stops play if the level is over.
    void UpdateGameState(bool checkFailure);
    // Once the board has settled: reports the end, if there is one.
    void CheckGameComplete();
    // True only the first time that it is asked in a level, or after a revive.
    bool MarkDone();

    virtual void UndoFindPair(CellPos a, CellPos b) = 0;
    virtual void UndoHammer(const std::vector<CellPos>& cells) = 0;

    // Selects the cell, or deselects it if it is the selected one.
    void SetFirstCell(CellData* cell);
    void ClearPressCell();
    void ExitPressMode();

    bool IsAiming() const { return m_UsePropType == PropType::Hammer || m_UsePropType == PropType::Bomb; }
    // The aim that the board makes for the player.
    void FirstCheckHammer(CellData& cell);
    // The aim was dragged to another cell.
    virtual void DOBombMove() {}
    // The strike. A derived board applies it, then calls this.
    virtual void UseHammer();
    virtual void UseAirplane(CellData& /*cell*/) {}
    virtual void UseObstacleBreak(CellData& /*cell*/) {}
    virtual void UseElimCross(CellData& /*cell*/) {}

    Ref<GameScrollRect> m_GameScrollRect;
    BoardActions m_Actions;
    // By line index, null for a cleared line; then the empty rows at the bottom.
    std::vector<Ref<LineItem>> m_AllLineList;
    Ref<HistoryBase> m_History;
    Ref<CellData> m_FirstCell;
    // The two cells of the hint on show, or none.
    std::vector<Ref<CellData>> m_GuideHintList;

    PropType m_UsePropType = PropType::Coin;
    bool m_IsInProp = false;
    std::optional<HammerData> m_HammerData;

private:
    // ---- Input

    CellCallbacks MakeCellCallbacks();
    void ClickCellEvent(CellData& cell);
    void EnterCellEvent(CellData& cell);
    SwipeType PressEnterEvent(CellData& cell, bool isDown);
    void PressStartEvent(CellData& cell);
    void PressCellEvent(CellData& cell);
    void OnRelease();

    bool IsPlaying() const;
    bool IsInPlay(const CellData& cell) const;
    bool CanSwipe(const CellData& cell) const;
    void TapCell(CellData& cell, CellItem& view);
    // Takes the cell with the selected one, if they are a pair.
    bool TryPair(CellData& cell);
    void UpdateCheckedUI(const CellData* cell, bool isChecked);
    void EnterPressMode();
    void ClearPressData(bool pressOver);

    // ---- Props

    bool IsPropFree() const;
    void CheckHammer(CellData& cell, bool isPlayAni, bool isShowArrows);
    void EndStrike();
    void UseFindTypeProp(CellData& cell);

    GameState m_GameState = GameState::Ready;
    // The level's end has been reported.
    bool m_IsDone = false;

    // The number that the finger came down on, while it may still start a swipe.
    Ref<CellData> m_PressFirstCell;
    // During a swipe or an aim.
    bool m_IsInPress = false;
    // The swipe began on the cell that was selected already.
    bool m_IsPressStartSame = false;
    // The cells that the swipe has crossed in vain.
    std::vector<Ref<CellData>> m_PressCellList;
    // The aim is still the one that the board made.
    bool m_IsFirstHammer = false;
    Tween m_ShakeAni;
};
