#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

class ButtonTouchEffect;
class Image;
class Rig;
class Text;

// Gives the final rank of a season, and its prize in an egg. Only the claim leads out of it.
class TenRushEndDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void Init();
    void ShowPrize(int rank);
    void OnClickClaimBtn();
    void PlayEggAnim();
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Text> m_SeasonText;
    Ref<Text> m_RankText;
    Ref<Node> m_AchievementImage;
    Ref<Image> m_EggImage;
    Ref<Rig> m_EggAniObj;
    Ref<Node> m_RewardObj;
    Ref<Image> m_LeftRewardImage;
    Ref<Text> m_LeftRewardNumText;
    Ref<Image> m_RightRewardImage;
    Ref<Text> m_RightRewardNumText;
    // These go by rank; the last entry also serves all later ranks.
    std::vector<Sprite> m_EggSpriteArray;
    std::vector<std::string> m_EggSkinArray;
    std::vector<Sprite> m_RightSpriteArray;

    // The coins come last.
    std::vector<RewardInfo> m_Rewards;
};
