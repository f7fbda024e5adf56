/*
 * Places a page among its siblings, and sets the place and size of the card inside it.
 */
#include "home/views/shop/subscriptions/SubscriptionCellPageView.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SubscriptionCellPageView);

void SubscriptionCellPageView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Card);
}

void SubscriptionCellPageView::Show(Vec2 position, Vec2 contentPosition, Vec2 size)
{
    SetLocalPosition(position);
    m_Card->SetLocalPosition(contentPosition);
    m_Card->SetSize(size);
}
