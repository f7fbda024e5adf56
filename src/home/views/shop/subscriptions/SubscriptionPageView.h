#pragma once

#include "engine/scene/Component.h"

class SubscriptionCellPageView;
struct PointerEvent;

// Shows the subscriptions that the player lacks: one alone, or both on pages to swipe between.
class SubscriptionPageView : public Component
{
public:
    void Init(int subscriptionNum, bool isADFreeSubscription, bool isSubscription);

    // A touch that begins while a page is sliding is ignored.
    void OnBeginDrag();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    // The pages move to the right, to the left, or back to where they were.
    void OnNextCellPageView();
    void OnPreCellPageView();
    void OnKeepPageView();

protected:
    void Bind(Fields& fields) override;

private:
    void SlideTo(float x);

    Ref<Node> m_Pages;
    // The ad-free page, then the revival page.
    std::vector<Ref<SubscriptionCellPageView>> m_CellList;
    std::vector<Vec2> CellsPosArr;

    bool m_NeedDrag = false;
    bool m_IsDragging = false;
    // Where the pages rest.
    float m_OriPosX = 0;
    Tween m_MoveAni;
};
