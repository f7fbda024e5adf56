#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class ADFreeBadge;
class CountdownLabel;
struct EventInfo;

// The free gift or the video gift in the shop: ready, or counting down.
class ShopGiftItem : public Component
{
public:
    // `now` is trusted time.
    void Show(DateTime now);
    bool IsReady() const { return m_IsReady; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Refresh();
    void ShowADFreeBadge();
    void UpdateReward(const EventInfo& info);

    ShopFreeRewardType m_RewardType = ShopFreeRewardType::Free;
    Ref<Node> m_WaitObj;
    Ref<CountdownLabel> m_TimeText;
    Ref<Node> m_GiftObj;
    // Only the video gift has one.
    Ref<ADFreeBadge> m_RectADFree;
    bool m_IsReady = false;
};
