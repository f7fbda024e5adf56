/*
 * Offers the subscriptions still lacking and shares one touch between the list around the row and
 * the pages inside it. A press is recorded and passed on to both; the first clear movement then
 * fixes a direction, and from there the drag goes to one of them alone. The direction holds until
 * the next press. Apart from touch, the row redraws itself on its first frame and whenever the
 * subscription event arrives.
 */
#include "home/views/shop/subscriptions/ShopSubscriptionItem.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/subscriptions/SubscriptionPageView.h"
#include "home/views/shop/subscriptions/SubscriptionPanel.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ShopSubscriptionItem);

using Zorvane::AnalyticsManager;

namespace
{
// How far a touch must move from its press, along either axis, before its direction is settled.
constexpr float DirectionPixels = 10;
} // namespace

void ShopSubscriptionItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_ScrollRect, m_SubscriptionPageView, m_BuyBtn, m_ADFreeBuyBtn, m_TryText);
}

void ShopSubscriptionItem::OnFirstFrame()
{
    m_BuyBtn->AddListener(this, [] {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_Subscription_ShopItem_Buy);
        UIManager::Instance().ShowUI(UIPath::SubscriptionPanel, {"ShopItem"});
    });
    m_ADFreeBuyBtn->AddListener(this, [] {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_ADFreePrivilege_ShopItem_Buy);
        UIManager::Instance().ShowUI(UIPath::ADFreePrivilegeDialog);
    });
    EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_SUBSCRIPTION, this, &ShopSubscriptionItem::UpdateUI);
    UpdateUI();
}

void ShopSubscriptionItem::UpdateUI()
{
    // With both subscriptions held the row is only hidden, and the pages are left as they were.
    const IAPManager& store = IAPManager::Instance();
    const bool isAllBought = store.IsADFreeSubscribed() && store.IsSubscribed();
    m_Obj->SetActive(!isAllBought);
    if (!isAllBought)
        Show(false);
}

void ShopSubscriptionItem::Show(bool /*useAni*/)
{
    const bool isADFree = IAPManager::Instance().IsADFreeSubscribed();
    const bool isSubscribed = IAPManager::Instance().IsSubscribed();
    // Each negated flag adds 0 or 1, so the sum is the number of offers left: 2 with neither held,
    // 1 with one. UpdateUI keeps 0 from getting here.
    m_SubscriptionPageView->Init(!isADFree + !isSubscribed, isADFree, isSubscribed);
    // This is the fixed list price; the store's own price is looked up by the screen that sells
    // the subscription.
    m_TryText->SetTerm(LanguageKey::subscription_message, SubscriptionPanel::ListPrice);
    AnalyticsManager::SendEvent(AnalyticsEvents::Show_Subscription_ShopItem);
}

void ShopSubscriptionItem::OnDragPossible(const PointerEvent& event)
{
    // The last touch's direction must be cleared, or this one would follow it from the start.
    m_DragDir = DragDirection::None;
    m_DragStartPos = event.m_Position;
    m_ScrollRect->OnDragPossible(event);
    m_SubscriptionPageView->OnBeginDrag();
}

// The direction is fixed before the touch has moved far enough to count as a drag.
void ShopSubscriptionItem::OnUpdate()
{
    if (Pointer::IsDown())
        CheckDirection(Pointer::Position());
    else
        m_DragStartPos.reset();
}

void ShopSubscriptionItem::CheckDirection(Vec2 position)
{
    // Without a start there is nothing to measure: either the direction is already fixed or no
    // press began on this row.
    if (!m_DragStartPos)
        return;
    // Vertical is tested first, so a slanted move goes to the list: (15, 12) counts as vertical,
    // (15, 8) as horizontal, and (8, 8) leaves it open.
    const Vec2 moved = position - *m_DragStartPos;
    if (std::abs(moved.y) > DirectionPixels)
        m_DragDir = DragDirection::Vertical;
    else if (std::abs(moved.x) > DirectionPixels)
        m_DragDir = DragDirection::Horizontal;
    // Dropping the start locks the direction, so a finger that later turns does not change who
    // gets the drag.
    if (m_DragDir != DragDirection::None)
        m_DragStartPos.reset();
}

void ShopSubscriptionItem::OnDrag(const PointerEvent& event)
{
    // Checked here too, as a drag event may come before this frame's update has settled the
    // direction.
    CheckDirection(event.m_Position);
    if (m_DragDir == DragDirection::Horizontal)
        m_SubscriptionPageView->OnDrag(event);
    else if (m_DragDir == DragDirection::Vertical)
    {
        // The list's drag starts only once the touch is known to be vertical, so its beginning is
        // sent just before its first movement.
        if (!m_ScrollRect->IsDragging())
            m_ScrollRect->OnBeginDrag(event);
        m_ScrollRect->OnDrag(event);
    }
}

void ShopSubscriptionItem::OnEndDrag(const PointerEvent& event)
{
    // A touch that never found a direction also ends at the list, which was told of the press.
    if (m_DragDir == DragDirection::Horizontal)
        m_SubscriptionPageView->OnEndDrag(event);
    else
        m_ScrollRect->OnEndDrag(event);
}
