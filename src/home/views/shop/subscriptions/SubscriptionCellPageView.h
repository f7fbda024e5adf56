#pragma once

#include "engine/scene/Component.h"

// One page of the shop's subscriptions.
class SubscriptionCellPageView : public Component
{
public:
    void Show(Vec2 position, Vec2 contentPosition, Vec2 size);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Card;
};
