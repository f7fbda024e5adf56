#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class NewbieRewardToast;
class Text;
struct EventInfo;
struct ProgressRewardData;

// A chest on the newbie programme's bar. A tap tells what is in it, and once its points are reached opens it.
class NewbieProgressItem : public Component
{
public:
    // The chest is one of the manager's record.
    void InitUI(const ProgressRewardData& chest, int index, bool isLast);
    void UpdateClaimUI();
    void UpdateInfoBtn();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    bool IsReached() const;
    bool CanClaim() const;
    void UpdateBoxUI();
    void UpdateLastRewardTips();
    void ShowClaimBtn(bool show);

    void OnClickInfoBtn();
    void HideRewardToast(const EventInfo& info);
    void ShowRewardToast(bool show);
    void OnClickBoxBtn();

    void PlayBoxTipsClickAni();
    void PlayOpenBoxAni(const std::vector<RewardInfo>& rewards, bool closesDialog);
    void PlayBoxChangeAni();
    // Appends the flight of the rewards, one by one.
    void PlayFlyPropAni(const Sequence& sequence, const std::vector<RewardInfo>& rewards);

    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<ButtonTouchEffect> m_InfoBtn;
    Ref<Node> m_InfoObj;
    Ref<Node> m_LastTipObj;
    Ref<Text> m_CountText;
    Ref<Node> m_FlyRect;
    Ref<NewbieRewardToast> m_RewardToast;
    // What is left when it has been opened.
    Ref<Image> m_FinishRect;
    // The closed chest, and within it the body under its lid.
    Ref<Node> m_BoxUIRect;
    Ref<Image> m_BoxRect;
    Ref<Image> m_BoxTop;
    Ref<Node> m_BoxFlowerObj;
    // One of each for every chest.
    std::vector<Color> m_TextColors;
    std::vector<Sprite> m_BodySprites;
    std::vector<Sprite> m_LidSprites;

    const ProgressRewardData* m_ProgressRewardConfig = nullptr;
    int m_Index = 0;
    bool m_IsLast = false;
    Tween m_TipsClickSeq;
};
