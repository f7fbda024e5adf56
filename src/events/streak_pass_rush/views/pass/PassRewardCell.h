#pragma once

#include "engine/scene/Component.h"
#include "events/streak_pass_rush/rules/PassRewardMessage.h"

class ButtonTouchEffect;
class RemindMark;

// What the cells of the ten pass's track tell their panel.
struct PassCellActions
{
    Callback<void(const PassRewardMessage& message, bool isPass, Vec2 worldPosition)> m_PreviewAction;
    Callback<void()> m_GetRewardAction;
};

// The base of the track's cells: one reward that is locked, waiting or claimed.
class PassRewardCell : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    virtual void OnTap() = 0;

    void SetReward(const TenPassInfo& row, bool isPurchase, PassCellActions actions);
    PassRewardState State() const;
    void ShowState(PassRewardState state);
    void Preview();
    // Grants the reward, and lets its parts float up one by one before `onShown`. False if there was nothing to grant.
    bool Claim(Action onShown = {});

    int m_Index = 0;
    PassRewardType m_PassRewardType{};
    Ref<RemindMark> m_UnlockedMark;

private:
    Routine PlayRewardAni(std::vector<RewardInfo> rewards, Action onShown);

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Node> m_CollectObj;
    Ref<Node> m_LockedObj;
    Ref<Node> m_PreviewRect;
    Ref<Node> m_RectNumberRewardParent;

    bool m_IsPurchase = false;
    PassCellActions m_Actions;
};
