#pragma once

#include "engine/scene/Component.h"

class CountdownLabel;

// The badge that counts down while rewards are doubled, and is hidden otherwise.
class DoubleRewardObj : public Component
{
public:
    void OnShow();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Badge;
    Ref<CountdownLabel> m_TxtCountDown;
};
