#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class EventRewardView;
struct DiziRewardData;

// The reward of one step of Dizi's ladder.
class DiziRewardItem : public Component
{
public:
    void InitUI(const DiziRewardData& step, bool showFrame);
    // The reward is the one that was granted, which for the surprise box has only now been drawn.
    void PlayClaimAni(const RewardInfo& reward, Callback<void()> done);
    const DiziRewardData* GetOnlineRewardData() const { return m_OnlineRewardData; }

protected:
    void Bind(Fields& fields) override;

private:
    void ShowUI();

    Ref<EventRewardView> m_PropUI;
    Ref<Node> m_BoxUI;
    Ref<Node> m_ClaimObj;
    Ref<Node> m_FrameObj;
    Ref<Node> m_FlyRect;

    const DiziRewardData* m_OnlineRewardData = nullptr;
    bool m_ShowFrame = false;
};
