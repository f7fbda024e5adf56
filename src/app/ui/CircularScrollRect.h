#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class ScrollView;

NAMED_ENUM(e_Direction, Horizontal, Vertical);

// A long list in the ScrollView of its node, with views only for the items in sight. They are copies of
// m_CellGameObject, named after their item's index, and are reused as they scroll out.
class CircularScrollRect : public Component
{
public:
    // `fill` makes a view show the item of that index.
    void Init(const Owner* owner, std::function<void(Node& view, int index)> fill);
    // Shows `num` items, scrolled to `index`. Nothing happens for an empty list.
    void ShowList(int num, int index = 0);
    void SetPosition(int index);
    // The player cannot scroll until it has arrived.
    void TweenMoveToPos(int index, float delayTime);
    // Fills every view again.
    void UpdateList();
    // Fills one view again, if its item has one. `index` counts from 1.
    void UpdateCell(int index);

protected:
    void Bind(Fields& fields) override;
    void OnDisable() override;

private:
    struct CellInfo
    {
        // Of its top left corner, from the content's.
        Vec2 m_Pos;
        Ref<Node> m_Obj;
    };

    void OnInit();
    Vec2 CulCellPosition(int index) const;
    Vec2 CulContentPosition(int index) const;
    Vec2 CulContentSize(int num) const;
    bool IsOutRange(Vec2 pos) const;
    bool IsVertical() const { return m_Direction == e_Direction::Vertical; }
    Vec2 Pitch() const;
    int Count() const { return static_cast<int>(m_CellInfos.size()); }

    // The scroll view's only listener.
    void ScrollRectListener(Vec2 value);
    void UpdateCheck();
    void RecycleOutOfRange();
    void ShowCell(int index);
    void FuncCallback(int index);
    Node& GetPoolsObj();
    void SetPoolsObj(CellInfo& cell);
    Routine MoveToPos(Vec2 target, float delayTime);
    void EndMove();

    float m_Spacing = 0;
    Ref<Node> m_CellGameObject;
    // Slots side by side.
    int m_Row = 1;
    // The margins before the first slot and after the last.
    float m_Top = 0;
    float m_Bottom = 0;
    e_Direction m_Direction = e_Direction::Vertical;
    // Whether a new list starts without the views of the old one.
    bool m_IsClearList = false;

    Ref<ScrollView> m_ScrollRect;
    Vec2 m_CellSize;
    std::vector<CellInfo> m_CellInfos;
    std::vector<Ref<Node>> m_PoolsObj;
    Callback<void(Node&, int)> m_FunCallback;
    JobHandle m_Coroutine;
    bool m_IsMoving = false;
};
