#pragma once

#include "engine/scene/Component.h"

class ADFreePrivilegeAni;

// The place on a video button where a player who is free of ads sees the badge knock the video icon away. It borrows
// the badge from the pool, and hands it back once: on Hide, or when the button is destroyed.
class ADFreeBadge : public Component
{
public:
    // Plays the badge, unless it is there already or the player has no ad-free subscription.
    void Show();
    // Brings the video icon back too.
    void Hide();
    bool IsShown() const { return static_cast<bool>(m_ADFreeAni); }

protected:
    void Bind(Fields& fields) override;
    void OnDestroy() override;

private:
    void RecycleADFreeAni();

    Ref<Node> m_ImgAD;
    float m_BadgeScale = 0.6f;
    bool m_IsFlip = true;
    Ref<ADFreePrivilegeAni> m_ADFreeAni;
};
