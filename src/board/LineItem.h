#pragma once

#include "engine/scene/Component.h"

class CellItem;
class LineData;
class ScrollView;
struct CellCallbacks;

// One row of the board: the nine cell views of a line, or nine empty ones. The board says which row it stands in.
class LineItem : public Component
{
public:
    static constexpr float m_LineHeight = 110;
    // Between two rows, and above the first.
    static constexpr float m_LineSpacing = 4;
    static constexpr float m_CellDistance = m_LineHeight + m_LineSpacing;

    // Tells the cells their columns; once.
    void Init();
    // Connects the cells to a board. Their effects may fly in `highAniParent`.
    void Init(ScrollView& scrollRect, const CellCallbacks& callbacks, Node& highAniParent);

    // Without a line it is an empty row. Unless `isShow`, it keeps its place but is neither drawn nor touched.
    void Show(LineData* lineData, int showIndex, bool isShow);
    void Recycle();
    // Gives an empty row its line, without drawing it yet.
    void SetLineData(LineData* lineData);
    bool HasLineData() const;

    void SetGroupShow(bool isShow);
    bool CheckIsShow() const;

    // Its row, or the one that it is moving to; -1 in the pool.
    int ShowIndex() const { return m_ShowIndex; }
    void Move(int showIndex, float time);

    CellItem& GetCellItem(int column) const;
    // Null unless a cell of its line carries the ten pass moon.
    CellItem* GetMoonCellItem() const;

    void ShuffleShow();
    // The line vanishes; `done` is called after `time`.
    void ShowFindLineAni(Callback<void(LineItem&)> done, float time);
    void UndoShow(float time);

protected:
    void Bind(Fields& fields) override;

private:
    float GetIndexPosY() const;
    void SetAnchorPos();

    std::vector<Ref<CellItem>> m_List;
    Ref<Node> m_ParticleParent;

    Ref<LineData> m_LineData;
    int m_ShowIndex = -1;
};
