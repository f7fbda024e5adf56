#pragma once

#include "app/core/ObjectPool.h"
#include "board/CellCallbacks.h"
#include "board/LineItem.h"

// The window through which a board is seen: a scrolling column of line views, their pool, and the scroll position of
// the level in progress. Its layout is Prefab/Board/BoardView.
class GameScrollRect : public Component
{
public:
    void Init(CellCallbacks callbacks);

    // A line view whose cells are connected to the board.
    LineItem& UseObject();
    void RecycleObject(LineItem& lineItem);

    // The part of the board that can be seen.
    Node& ShowRect() const { return *m_ShowRect; }
    // How many rows that holds; with `isMore`, a row that is cut off counts.
    int GetDropDefaultRowNum(bool isMore) const;
    // Gives the content so many rows, and shortens the view if it is taller than they need.
    void SetScrollRectSize(int rows);
    // Animated, it also scrolls back as far as the content has shrunk.
    void SetContentSize(int lineCount, bool isAni);

    // The player can scroll while the board allows it, no swipe or aim is under way, and the rows stand still.
    void SetIsScroll(bool isScroll);
    void SetIsInPress(bool isInPress);
    void SetIsInAdapter(bool isInAdapter);
    bool CanScroll() const { return m_IsScroll && !m_IsInPress && !m_IsInAdapter; }

    // The top row in view.
    int GetShowIndex() const;
    // Brings a row to the top, as far as the content goes. Without a time the position is also saved.
    void SetScrollPos(int showIndex, float time);
    // Ends the coasting after a fling.
    void StopScrollRectRoll();
    // Ends that, and every animation of the content.
    void StopMoving();

    // Names the level whose position is saved. Without a key nothing is.
    void SetScrollPosKey(std::string_view key);
    void SaveScrollPos(bool isClear);
    // Goes to the saved position, or to the top.
    void InitScrollPos();
    // Brings the position within the content.
    void ClampScrollPos();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetScrollRectEnable();
    float MaxOffset(float contentHeight) const;
    float Clamped(float offset) const;

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ShowRect;
    // The content. Its anchored y is the scroll offset.
    Ref<Node> m_Parent;
    Ref<LineItem> m_LineItemPrefab;
    Ref<Node> m_HighAniParent;

    CellCallbacks m_CellCallbacks;
    std::string m_GameScrollPosStr;
    bool m_IsScroll = true;
    bool m_IsInPress = false;
    bool m_IsInAdapter = false;
    std::optional<ObjectPool<LineItem>> m_LineItemPool;
    Tween m_ScrollAni;
};
