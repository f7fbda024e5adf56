#pragma once

#include "app/definitions/RewardInfo.h"
#include "events/collection_offers/views/carnival/CarnivalBar.h"

class ButtonTouchEffect;
class NumberCarnivalCollectAni;
class Particles;
class Rig;

// The number carnival's bar on the level-complete screen. The level's lucky digits drop into it and fill it, tier by
// tier.
class CarnivalProgress : public CarnivalBar
{
public:
    // Fills the bar with the total from before this level, and banks the level's digits with the rewards they pass: the
    // step only shows them, so that leaving the screen before it ends loses nothing. The bar stays unseen until then.
    void Prepare();
    // Whether the carnival was on when the screen was prepared.
    bool IsOn() const { return IsActiveSelf(); }
    Sequence PlayeNumberCarnivalAnim();
    Sequence FadeOut();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitNumberCarnivalUI();
    void OnBtnNumberProgressClick();

    Sequence FadeIn();
    void DropNumbers();
    // Banks the level's digits, as that amount, and pays the tiers that they fill.
    static void SaveNumberCarnivalDatas(int arcadeAmount);
    void PlayNumberProgressAni();
    Sequence PlayTiers(int arcadeAmount);
    Sequence FillBar(int from, int to, const NumberCarnivalData& tier, float seconds);
    Tween UpdateTextProgressAni(int curNum, int endNum, int dataNum);
    Sequence PlayTierReward(const NumberCarnivalData& tier);
    Sequence PlayNumberRewardAni(const NumberCarnivalData& tier);
    // The tier's rewards, in the order in which they are granted.
    static std::vector<RewardInfo> GetPropRewardDic(const NumberCarnivalData& tier);
    // The first pop-up of an odd count in the middle, the others in pairs, rising.
    static Vec2 GetNumberRewardPos(int index, int count);
    Sequence PlayNextTier(const NumberCarnivalData& tier);

    Ref<ButtonTouchEffect> m_NumberProgressBtn;
    Ref<Rig> m_NumberBgAni;
    Ref<Particles> m_ProgressRewardParticle;
    Ref<Node> m_RectNumberRewardParent;
    // The puzzle scene's own counter, and where it stands to hand its digits over: beside the bar, clear of the events'
    // entries.
    Ref<NumberCarnivalCollectAni> m_NumberCarnivalAni;
    Ref<Node> m_CounterStand;

    // The total before this level, and what the level added to it: its digits, twice over under the double-reward buff.
    int m_CurAmount = 0;
    int m_PendingAmount = 0;
    int m_ArcadeAmount = 0;
    bool m_IsDoubleReward = false;
    bool m_NumberProgressEnable = false;
};
