/*
 * Lays out one or two subscription pages and lets the player swipe between them. Init picks the
 * cards, decides whether dragging is possible and returns to the first page. A drag then moves the
 * pages directly, and its end picks a resting place to slide to. The resting position is shared by
 * all of this: drags are measured from it, and each slide first sets it.
 */
#include "home/views/shop/subscriptions/SubscriptionPageView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandler.h"
#include "home/views/shop/subscriptions/SubscriptionCellPageView.h"

REGISTER_COMPONENT(SubscriptionPageView);

namespace
{
// The resting places of the first and second page, and the limits of a drag. They lie 940 apart,
// less than a page's width, so a slide by a full page is always cut to one of them.
constexpr float MaxPosX = 510;
constexpr float MinPosX = -430;
constexpr Vec2 PageSize{1020, 380};
// Each of two pages is narrower, so that the other one peeps in.
constexpr Vec2 SharedPageSize{960, 380};
constexpr Vec2 SharedPageShift{30, 0};
constexpr float SlideSeconds = 0.3f;
constexpr float LeastSwipePixels = 60;
} // namespace

void SubscriptionPageView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Pages, m_CellList, CellsPosArr);
}

void SubscriptionPageView::Init(int subscriptionNum, bool isADFreeSubscription, bool isSubscription)
{
    // With nothing left to offer, the pages stay as they are.
    if (subscriptionNum <= 0)
        return;
    SubscriptionCellPageView& adFree = *m_CellList.at(0);
    SubscriptionCellPageView& revival = *m_CellList.at(1);
    adFree.SetActive(!isADFreeSubscription);
    revival.SetActive(!isSubscription);

    m_NeedDrag = subscriptionNum > 1;
    if (m_NeedDrag)
    {
        // The cards are shifted apart by 30 each way, the ad-free one to the left and the revival
        // one to the right.
        adFree.Show(CellsPosArr.at(0), -SharedPageShift, SharedPageSize);
        revival.Show(CellsPosArr.at(1), SharedPageShift, SharedPageSize);
    }
    else
        (isADFreeSubscription ? revival : adFree).Show(CellsPosArr.at(0), {}, PageSize);

    // A slide still running would go on moving the pages after they are put back, so it is stopped
    // first.
    m_MoveAni.Kill();
    m_OriPosX = MaxPosX;
    m_Pages->SetAnchoredX(m_OriPosX);
}

void SubscriptionPageView::OnBeginDrag()
{
    m_IsDragging = m_NeedDrag && !m_MoveAni.IsActive();
}

void SubscriptionPageView::OnDrag(const PointerEvent& event)
{
    if (!m_IsDragging)
        return;
    // The press is converted to this component's space just like the current point, so that the
    // pages follow the finger in their own units.
    PointerEvent press = event;
    press.m_Position = event.m_PressPosition;
    const float x = m_OriPosX + event.PositionIn(*this).x - press.PositionIn(*this).x;
    // A step past either end is skipped, not cut to the limit, so the pages stay where the last
    // valid step left them.
    if (x >= MinPosX && x <= MaxPosX)
        m_Pages->SetAnchoredX(x);
}

void SubscriptionPageView::OnEndDrag(const PointerEvent& event)
{
    // Clears the flag and leaves if the touch was never accepted, so an ignored touch cannot start
    // a slide.
    if (!std::exchange(m_IsDragging, false))
        return;
    // Measured in the event's own units. More than 60 to the right or left changes the page;
    // exactly 60 or less slides back.
    const float swipe = event.m_Position.x - event.m_PressPosition.x;
    if (swipe > LeastSwipePixels)
        OnNextCellPageView();
    else if (swipe < -LeastSwipePixels)
        OnPreCellPageView();
    else
        OnKeepPageView();
}

void SubscriptionPageView::OnNextCellPageView()
{
    SlideTo(m_OriPosX + PageSize.x);
}

void SubscriptionPageView::OnPreCellPageView()
{
    SlideTo(m_OriPosX - PageSize.x);
}

void SubscriptionPageView::OnKeepPageView()
{
    SlideTo(m_OriPosX);
}

void SubscriptionPageView::SlideTo(float x)
{
    // From 510, a step left gives -510, cut to -430; a step right from there gives 590, cut to
    // 510. The new rest is stored at once, before the slide arrives.
    m_OriPosX = std::clamp(x, MinPosX, MaxPosX);
    m_MoveAni = m_Pages->MoveXTo(m_OriPosX, SlideSeconds);
}
