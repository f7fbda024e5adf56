#pragma once

#include "board/CellCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class ScrollView;

// Takes the pointer on one cell, and decides whether a touch is a tap, the start of a sweep or a scroll of the board.
class CellItemHandler : public Component, public PointerHandler
{
public:
    // The outer columns also take touches on the board's margin.
    void Init(int column);
    // Without a scroll view, drags move nothing.
    void Init(ScrollView* scrollRect, const CellCallbacks& callbacks, Callback<void()> pressExistAction);

    // Only a handler with a cell is hit.
    void Show(CellData* cellData);
    void Hide() { Show(nullptr); }

    PointerKind Handles() const override;
    Insets HitPadding() const override { return m_HitPadding; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool HasNumber() const;
    void StartPressCortinue();
    void GameStartPressMode();
    void StopPressCoroutine();
    void CheckIsDragHorizontal(const PointerEvent& event);
    void HammerBombEnter(const PointerEvent& event);

    Insets m_HitPadding;
    Ref<ScrollView> m_ScrollRect;
    CellCallbacks m_Callbacks;
    Callback<void()> m_PressExistAction;

    Ref<CellData> m_CellData;
    // Set while a touch may still become a sweep.
    std::optional<JobHandle> m_CheckDragCoroutine;
    // This touch became a sweep, so its release is no tap.
    bool m_IsPress = false;
    // This touch took a pair as it went down, so its release is no tap.
    bool m_IsEnterChecked2 = false;
};
