/*
 * Moves and sizes the column of line views behind the board's window. The content's height sets
 * how far it may scroll, so callers change the size first and then clamp or scroll. Flings, the
 * scroll animation and the resize animation all move the same node, and each method stops those
 * that would work against it. Line views come from a pool and are connected to the board each time
 * they are taken.
 */
#include "board/GameScrollRect.h"

#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENT(GameScrollRect);

namespace
{
constexpr int LinesMadeInAdvance = 10;
constexpr float ContentWidth = 1044;
// How far the board scrolls beyond its last row. The layout's viewport is that much shorter than m_ShowRect.
constexpr float BottomMargin = 20;
constexpr float ResizeSeconds = 0.3f;
constexpr auto ResizeAniId = "UpdateLineParentSize";
constexpr auto ScrollPosKey = "{0}GameScrollPos";

float HeightOf(int rows)
{
    return rows * LineItem::m_CellDistance + LineItem::m_LineSpacing;
}
} // namespace

void GameScrollRect::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ScrollRect, m_ShowRect, m_Parent, m_LineItemPrefab, m_HighAniParent);
}

void GameScrollRect::OnCreate()
{
    m_LineItemPool.emplace(m_Parent, *m_LineItemPrefab);
    // Connected before the pool is filled, so that the lines made in advance are initialised too.
    m_LineItemPool->CreateEvent.Connect(this, [](LineItem& lineItem) { lineItem.Init(); });
    m_LineItemPool->Init(LinesMadeInAdvance);
}

// Has to come before the first UseObject(), which passes on the callbacks held at that moment.
void GameScrollRect::Init(CellCallbacks callbacks)
{
    m_CellCallbacks = std::move(callbacks);
}

LineItem& GameScrollRect::UseObject()
{
    LineItem& lineItem = m_LineItemPool->UseObject();
    lineItem.Init(*m_ScrollRect, m_CellCallbacks, *m_HighAniParent);
    return lineItem;
}

void GameScrollRect::RecycleObject(LineItem& lineItem)
{
    lineItem.Recycle();
    m_LineItemPool->RecycleObject(&lineItem);
}

int GameScrollRect::GetDropDefaultRowNum(bool isMore) const
{
    const float rows = (m_ShowRect->Height() + LineItem::m_LineSpacing) / LineItem::m_CellDistance;
    // A result of 9.3 rows becomes 10 with `isMore` and 9 without.
    return static_cast<int>(isMore ? std::ceil(rows) : std::floor(rows));
}

void GameScrollRect::SetScrollRectSize(int rows)
{
    // The height can only shrink here, even over repeated calls. Fitted to its rows, the view
    // leaves nothing to scroll: the margin added here cancels the one in MaxOffset().
    m_ShowRect->SetHeight(std::min(m_ShowRect->Height(), HeightOf(rows) + BottomMargin));
    SetContentSize(rows, false);
}

void GameScrollRect::SetContentSize(int lineCount, bool isAni)
{
    const Vec2 size{ContentWidth, HeightOf(lineCount)};
    if (isAni && std::abs(m_Parent->Height() - size.y) < 1)
        return;
    // Two resizes at once would pull the height both ways, so a running one ends first, even for a
    // change made at once.
    Tween::KillById(ResizeAniId);
    if (!isAni)
        return m_Parent->SetSize(size);

    const Sequence resize = Animate().Id(ResizeAniId).Append(m_Parent->SizeTo(size, ResizeSeconds));
    // The limit is that of the final height. With a view 800 high and content shrinking to 1000,
    // it is 1000 - 800 + 20 = 220, so an offset of 400 slides to 220 along with the resize.
    if (const float maxPosY = MaxOffset(size.y); m_Parent->AnchoredPosition().y > maxPosY)
        resize.Join(m_Parent->MoveYTo(maxPosY, ResizeSeconds));
}

void GameScrollRect::SetIsScroll(bool isScroll)
{
    m_IsScroll = isScroll;
    SetScrollRectEnable();
}

void GameScrollRect::SetIsInPress(bool isInPress)
{
    m_IsInPress = isInPress;
    SetScrollRectEnable();
}

void GameScrollRect::SetIsInAdapter(bool isInAdapter)
{
    m_IsInAdapter = isInAdapter;
    SetScrollRectEnable();
}

// Each reason to lock has its own flag, so ending a swipe does not unlock a board whose rows are
// still moving.
void GameScrollRect::SetScrollRectEnable()
{
    m_ScrollRect->SetEnabled(CanScroll());
}

// Pulled down beyond its top, the board still shows its first row.
int GameScrollRect::GetShowIndex() const
{
    return static_cast<int>(std::max(0.0f, m_Parent->AnchoredPosition().y) / LineItem::m_CellDistance);
}

float GameScrollRect::MaxOffset(float contentHeight) const
{
    return std::max(0.0f, contentHeight - m_ShowRect->Height() + BottomMargin);
}

float GameScrollRect::Clamped(float offset) const
{
    return std::clamp(offset, 0.0f, MaxOffset(m_Parent->Height()));
}

void GameScrollRect::SetScrollPos(int showIndex, float time)
{
    // A fling or an earlier scroll still running would carry the content away from the new
    // position.
    StopScrollRectRoll();
    m_ScrollAni.Kill();
    const float offset = Clamped(showIndex * LineItem::m_CellDistance);
    if (time > 0)
    {
        m_ScrollAni = m_Parent->MoveYTo(offset, time);
        return;
    }
    m_Parent->SetAnchoredPosition({0, offset});
    SaveScrollPos(false);
}

void GameScrollRect::StopScrollRectRoll()
{
    m_ScrollRect->StopMovement();
}

void GameScrollRect::StopMoving()
{
    StopScrollRectRoll();
    m_ScrollAni.Kill();
    Tween::KillById(ResizeAniId);
}

void GameScrollRect::SetScrollPosKey(std::string_view key)
{
    m_GameScrollPosStr = Format(ScrollPosKey, key);
}

void GameScrollRect::SaveScrollPos(bool isClear)
{
    if (m_GameScrollPosStr.empty())
        return;
    if (isClear)
        return PlayerPrefsUtil::DeleteVector2(m_GameScrollPosStr);
    // Otherwise the content could coast on from the position being saved.
    StopScrollRectRoll();
    PlayerPrefsUtil::SetVector2(m_GameScrollPosStr, m_Parent->AnchoredPosition());
}

// The saved offset is used as it is, and may lie beyond the content. ClampScrollPos() corrects it
// once the content has its size.
void GameScrollRect::InitScrollPos()
{
    const Vec2 saved = m_GameScrollPosStr.empty() ? Vec2() : PlayerPrefsUtil::GetVector2(m_GameScrollPosStr);
    m_Parent->SetAnchoredPosition(saved);
}

void GameScrollRect::ClampScrollPos()
{
    m_Parent->SetAnchoredPosition({0, Clamped(m_Parent->AnchoredPosition().y)});
}
