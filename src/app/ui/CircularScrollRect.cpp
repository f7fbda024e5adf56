/*
 * Shows a long list with only as many cell views as fit the viewport. Each item has a CellInfo
 * with a fixed position and, while in sight, a view; views that leave the viewport go to a pool
 * and are reused for items that enter it. Init must come first, as it finds the scroll view and
 * measures the cell; ShowList then sizes the content and places the items. After that, scrolling
 * and MoveToPos both call UpdateCheck, which swaps the views and has new ones filled by the
 * callback.
 */
#include "app/ui/CircularScrollRect.h"

#include "app/ui/RectTransformExtend.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENT(CircularScrollRect);

namespace
{
// Hangs a node by its top left corner on its parent's, and keeps its size.
void CheckAnchor(Node& node)
{
    constexpr Vec2 TopLeft{0, 1};
    // Read before the pivot and anchor change and set again after them, so that those changes
    // cannot alter it.
    const Vec2 size = node.Size();
    node.SetPivot(TopLeft);
    node.SetAnchor(TopLeft);
    node.SetSize(size);
    node.SetAnchoredPosition({});
}
} // namespace

void CircularScrollRect::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Spacing, m_CellGameObject, m_Row, m_Direction, m_IsClearList);
    fields("Top, Bottom", m_Top, m_Bottom);
}

void CircularScrollRect::OnDisable()
{
    EndMove();
}

void CircularScrollRect::Init(const Owner* owner, std::function<void(Node&, int)> fill)
{
    m_FunCallback = {owner, std::move(fill)};
    // The setup runs once; a later Init only replaces the callback.
    if (!m_ScrollRect)
        OnInit();
}

void CircularScrollRect::OnInit()
{
    // The row length is a divisor below, so 0 must not get through.
    m_Row = std::max(m_Row, 1);
    m_CellGameObject->SetActive(false);
    CheckAnchor(*m_CellGameObject);
    m_CellSize = m_CellGameObject->Size();

    m_ScrollRect = GetComponent<ScrollView>();
    CheckAnchor(m_ScrollRect->Content());
    // A content that was given no size is as broad as the viewport.
    if (m_ScrollRect->Content().Size() == Vec2{})
        m_ScrollRect->Content().SetSize(m_ScrollRect->Viewport().Size());
    m_ScrollRect->SetAxes({.x = !IsVertical(), .y = IsVertical()});
    // Removes every listener of this signal, not just this one's.
    m_ScrollRect->m_Scrolled.Clear();
    m_ScrollRect->m_Scrolled.Connect(this, [this](Vec2 value) { ScrollRectListener(value); });
}

void CircularScrollRect::ShowList(int num, int index)
{
    if (num < 1)
        return;
    // The size comes before the position, because CulContentPosition uses it to find how far the
    // content can travel.
    RectTransformExtend::SetContentSize(m_ScrollRect->Content(), CulContentSize(num));
    SetPosition(std::clamp(index, 0, num - 1));

    // Items that stay keep their views. Going from 10 items to 7 keeps 7 and returns the views of
    // 3; going from 10 to 12 keeps 10 and adds 2.
    const int kept = m_IsClearList ? 0 : std::min(num, Count());
    // Before the resize, which would drop the cells while they still hold views.
    for (int item = kept; item < Count(); ++item)
        SetPoolsObj(m_CellInfos[item]);
    m_CellInfos.resize(kept);
    for (int item = kept; item < num; ++item)
        m_CellInfos.push_back({CulCellPosition(item)});

    RecycleOutOfRange();
    // Fills kept views again too, since their data may have changed; UpdateCheck fills only cells
    // that had no view.
    for (int item = 0; item < Count(); ++item)
        if (!IsOutRange(m_CellInfos[item].m_Pos))
            ShowCell(item);
}

void CircularScrollRect::SetPosition(int index)
{
    m_ScrollRect->StopMovement();
    m_ScrollRect->Content().SetAnchoredPosition(CulContentPosition(index));
}

void CircularScrollRect::TweenMoveToPos(int index, float delayTime)
{
    EndMove();
    m_Coroutine = StartRoutine(MoveToPos(CulContentPosition(index), delayTime));
}

void CircularScrollRect::UpdateList()
{
    // Items without a view are passed over by FuncCallback and get filled when they come into
    // sight.
    for (int item = 0; item < Count(); ++item)
        FuncCallback(item);
}

// The index counts from 1 here, unlike in ShowList: 1 refreshes item 0. Anything outside the list
// is ignored.
void CircularScrollRect::UpdateCell(int index)
{
    if (index >= 1 && index <= Count() && !IsOutRange(m_CellInfos[index - 1].m_Pos))
        FuncCallback(index - 1);
}

Vec2 CircularScrollRect::Pitch() const
{
    return m_CellSize + Vec2{m_Spacing, m_Spacing};
}

Vec2 CircularScrollRect::CulCellPosition(int index) const
{
    const auto line = static_cast<float>(index / m_Row);
    const auto place = static_cast<float>(index % m_Row);
    if (IsVertical())
        return {Pitch().x * place, -(Pitch().y * line + m_Top)};
    return {Pitch().x * line + m_Top, -Pitch().y * place};
}

Vec2 CircularScrollRect::CulContentSize(int num) const
{
    const Axis axis = IsVertical() ? &Vec2::y : &Vec2::x;
    // Rounds up, so 7 items at 3 to a line take 3 lines.
    const auto lines = static_cast<float>((num + m_Row - 1) / m_Row);
    Vec2 size = RectTransformExtend::GetContentSize(m_ScrollRect->Content());
    // At least as long as the viewport, so the travel along this axis is not negative.
    size.*axis = std::max(Pitch().*axis * lines + m_Top + m_Bottom, m_ScrollRect->Viewport().Size().*axis);
    return size;
}

Vec2 CircularScrollRect::CulContentPosition(int index) const
{
    if (index <= 0)
        return {};
    // The farthest that the content can move; capping at it keeps the last items from being pulled
    // past the end.
    const Vec2 travel = m_ScrollRect->Content().Size() - m_ScrollRect->Viewport().Size();
    // A vertical list keeps the item before in sight.
    if (IsVertical())
        return {0, std::min(Pitch().y * static_cast<float>((index - 1) / m_Row), travel.y)};
    // Brings the item's own line to the left edge; the content moves left, hence the minus.
    return {-std::min(Pitch().x * static_cast<float>(index / m_Row), travel.x), 0};
}

bool CircularScrollRect::IsOutRange(Vec2 pos) const
{
    // The cell's top left corner as seen from the viewport's. With cells 100 high and a view of
    // 500, a cell counts as visible from y = 100, just above the top edge, down to -500, at the
    // bottom one.
    const Vec2 inView = m_ScrollRect->Content().AnchoredPosition() + pos;
    const Vec2 view = m_ScrollRect->Viewport().Size();
    if (IsVertical())
        return inView.y > m_CellSize.y || inView.y < -view.y;
    return inView.x < -m_CellSize.x || inView.x > view.x;
}

void CircularScrollRect::ScrollRectListener(Vec2 /*value*/)
{
    UpdateCheck();
}

void CircularScrollRect::UpdateCheck()
{
    RecycleOutOfRange();
    for (int item = 0; item < Count(); ++item)
        if (!m_CellInfos[item].m_Obj && !IsOutRange(m_CellInfos[item].m_Pos))
            ShowCell(item);
}

// Ahead of showing any, so that a jump reuses the views that it leaves behind.
void CircularScrollRect::RecycleOutOfRange()
{
    for (CellInfo& cell : m_CellInfos)
        if (cell.m_Obj && IsOutRange(cell.m_Pos))
            SetPoolsObj(cell);
}

void CircularScrollRect::ShowCell(int index)
{
    CellInfo& cell = m_CellInfos[index];
    if (!cell.m_Obj)
        cell.m_Obj = GetPoolsObj();
    cell.m_Obj->SetAnchoredPosition(cell.m_Pos);
    cell.m_Obj->SetName(std::to_string(index));
    cell.m_Obj->SetActive(true);
    FuncCallback(index);
}

void CircularScrollRect::FuncCallback(int index)
{
    if (index < Count() && m_CellInfos[index].m_Obj)
        m_FunCallback(*m_CellInfos[index].m_Obj, index);
}

Node& CircularScrollRect::GetPoolsObj()
{
    // The pool grows only when it has run out, so the number of clones follows the most views in
    // use at once.
    if (m_PoolsObj.empty())
        m_PoolsObj.emplace_back(Clone(*m_CellGameObject, &m_ScrollRect->Content()));
    Node& view = *m_PoolsObj.back();
    m_PoolsObj.pop_back();
    // Undoes a scale that the view's last use may have left.
    view.SetScale(1);
    return view;
}

void CircularScrollRect::SetPoolsObj(CellInfo& cell)
{
    if (!cell.m_Obj)
        return;
    cell.m_Obj->SetActive(false);
    // Clearing the cell's pointer marks it as having no view, which UpdateCheck looks for.
    m_PoolsObj.push_back(std::exchange(cell.m_Obj, nullptr));
}

Routine CircularScrollRect::MoveToPos(Vec2 target, float delayTime)
{
    m_IsMoving = true;
    // Keeps the scroll view from moving the content at the same time; EndMove switches it on
    // again.
    m_ScrollRect->SetEnabled(false);
    Node& content = m_ScrollRect->Content();
    float time = 0;
    do
    {
        co_await EndOfFrame();
        time += Clock::DeltaTime();
        // Each step starts from the present position, so the move runs ahead of an even pace: with
        // a delay of 1 and frames of 0.25, it has covered 25%, 62.5% and about 91% before it
        // lands. A delay of 0 goes straight to the target after one frame, without dividing by it.
        content.SetAnchoredPosition(time < delayTime ? Lerp(content.AnchoredPosition(), target, time / delayTime)
                                                     : target);
        UpdateCheck();
    } while (time < delayTime);
    EndMove();
}

// Also when the list is hidden on its way, or it would never scroll again.
void CircularScrollRect::EndMove()
{
    m_Coroutine.Stop();
    // Only a move that is under way switches the scroll view on, so other calls leave its setting
    // alone.
    if (std::exchange(m_IsMoving, false) && m_ScrollRect)
        m_ScrollRect->SetEnabled(true);
}
