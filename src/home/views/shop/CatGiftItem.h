#pragma once

#include "engine/scene/Component.h"
#include "home/rules/CatGiftConfig.h"

class ADFreeBadge;
class ButtonTouchEffect;
class Particles;
class Rig;
class Text;
class VideoCatGiftDialog;

// A cat in its bag. A video opens it, and it grows whenever another one is opened.
class CatGiftItem : public Component
{
public:
    void OnShow(CatGiftType type, int index, VideoCatGiftDialog& parent);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnBtnGiftClick();
    void Open(const RewardInfo& reward);
    // The bag grows a level, a moment after the dialog has asked for it.
    void PlayUpLevelAni();
    void LevelUp();
    void RefreshLook();
    void PlayLevelAni();

    Ref<Rig> m_BagAni;
    Ref<Particles> m_LevelUpParticle;
    Ref<Text> m_TitleText;
    Color m_TxtClaimColor;
    Color m_TxtClaimedColor;
    // What shows while it is closed, and once it is open.
    std::vector<Ref<Node>> m_ClaimObjs;
    std::vector<Ref<Node>> m_ClaimedObjs;
    Ref<ButtonTouchEffect> m_GiftBtn;
    Ref<ADFreeBadge> m_RectADFree;
    Ref<ButtonTouchEffect> m_ProbabilityBtn;
    Ref<Node> m_ProbabilityAnchor;

    Ref<VideoCatGiftDialog> m_Dialog;
    int m_Index = 0;
    int m_Level = 1;
    bool m_HasReward = false;
};
