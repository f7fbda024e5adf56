#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/UIBase.h"
#include "engine/core/DateTime.h"
#include "engine/render/Sprite.h"

class ADFreeBadge;
class ButtonTouchEffect;
class Image;
class Text;

// A gift of the shop flies up and opens. The free one can be doubled by a video.
// Parameters: the ShopFreeRewardType and the RewardInfo.
class ShopFreeRewardDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowBox();
    void ShowReward();
    void MoveUp();
    void OpenBox();
    void RaiseReward();
    void Claim(bool isDoubled);

    Ref<Image> m_Background;
    Ref<Node> m_Light;
    Ref<Node> m_PropRect;
    Ref<Image> m_PropImage;
    Ref<Text> m_CountText;
    Ref<Image> m_GiftTop;
    Ref<Image> m_GiftBottom;
    // In the order of ShopFreeRewardType.
    std::vector<Sprite> m_GiftTopSprites;
    std::vector<Sprite> m_GiftBottomSprites;
    Ref<Node> m_GiftText;
    Ref<ButtonTouchEffect> m_DoubleBtn;
    Ref<Text> m_DoubleText;
    Ref<ADFreeBadge> m_RectADFree;
    Ref<ButtonTouchEffect> m_ClaimBtn;

    ShopFreeRewardType m_RewardType = ShopFreeRewardType::Free;
    RewardInfo m_RewardInfo;
    // The next gift counts from the opening, not from the claim.
    DateTime m_DateTime;
};
