/*
 * Keeps one board row in step with its line data: it places the row by index, passes each cell
 * view the data of its own column, and fades, moves and animates the nine together. The row is
 * meant for a pool: the two `Init` calls wire the cells, `Show` fills and places it, and `Recycle`
 * clears it for the next use. Position follows from the row index alone.
 */
#include "board/LineItem.h"

#include "app/core/ExtensionMethod.h"
#include "board/ArcadeAssetManager.h"
#include "board/CellItem.h"
#include "engine/scene/Fields.h"
#include "puzzle/model/LineData.h"

REGISTER_COMPONENT(LineItem);

void LineItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_List, m_ParticleParent);
}

void LineItem::Init()
{
    for (int column = 0; column < std::ssize(m_List); ++column)
        m_List[column]->Init(column);
}

void LineItem::Init(ScrollView& scrollRect, const CellCallbacks& callbacks, Node& highAniParent)
{
    for (CellItem* cell : m_List)
        cell->Init(&scrollRect, callbacks, &highAniParent);
}

void LineItem::Show(LineData* lineData, int showIndex, bool isShow)
{
    m_LineData = lineData;
    m_ShowIndex = showIndex;
    SetGroupShow(isShow);
    SetAnchorPos();
    for (int column = 0; column < std::ssize(m_List); ++column)
        m_List[column]->Show(lineData ? &lineData->m_CellDataArray[column] : nullptr);
}

void LineItem::Recycle()
{
    // The tween has to end here, because `SetAnchorPos` gives way to a running one and the next
    // `Show` could not place the row.
    KillTweens();
    StopAllRoutines();
    m_LineData = nullptr;
    m_ShowIndex = -1;
    for (CellItem* cell : m_List)
        cell->Recycle();
    SetGroupShow(false);
}

void LineItem::SetLineData(LineData* lineData)
{
    if (!lineData)
        return;
    m_LineData = lineData;
    for (int column = 0; column < std::ssize(m_List); ++column)
        m_List[column]->SetData(&lineData->m_CellDataArray[column]);
}

bool LineItem::HasLineData() const
{
    return m_LineData;
}

// It stays active while it is hidden, so that what its cells have begun goes on.
void LineItem::SetGroupShow(bool isShow)
{
    SetAlpha(isShow ? 1 : 0);
    SetInteractable(isShow);
    SetBlocksPointer(isShow);
}

bool LineItem::CheckIsShow() const
{
    return Alpha() > 0;
}

float LineItem::GetIndexPosY() const
{
    // Rows run downwards from the top: index 0 stands at -4 and index 2 at -(2 * 114 + 4) = -232.
    return -(m_ShowIndex * m_CellDistance + m_LineSpacing);
}

void LineItem::SetAnchorPos()
{
    if (!IsTweening())
        SetAnchoredPosition({0, GetIndexPosY()});
}

void LineItem::Move(int showIndex, float time)
{
    // The new index is stored either way; a repeated one leaves a move that is under way
    // undisturbed.
    if (std::exchange(m_ShowIndex, showIndex) == showIndex)
        return;
    KillTweens();
    MoveYTo(GetIndexPosY(), time);
}

CellItem& LineItem::GetCellItem(int column) const
{
    return *m_List[column];
}

CellItem* LineItem::GetMoonCellItem() const
{
    // An empty row has no data to ask, so it gives null like a line without a moon.
    const CellData* moon = m_LineData ? m_LineData->GetMoonCellData() : nullptr;
    return moon ? &GetCellItem(moon->m_Pos.column) : nullptr;
}

void LineItem::ShuffleShow()
{
    for (CellItem* cell : m_List)
        cell->ShuffleShow(false);
}

void LineItem::ShowFindLineAni(Callback<void(LineItem&)> done, float time)
{
    ArcadeAssetManager::Instance().UseLineParticle(m_ParticleParent);
    for (CellItem* cell : m_List)
        cell->ShowFindLineAni(time);
    ExtensionMethod::DelayInvoke(
        this, [this, done] { done(*this); }, time);
}

void LineItem::UndoShow(float time)
{
    for (CellItem* cell : m_List)
        cell->UndoShow(time);
}
