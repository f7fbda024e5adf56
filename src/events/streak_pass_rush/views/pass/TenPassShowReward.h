#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Text;
struct PassRewardMessage;

// The bubble that tells what a locked cell of the ten pass holds. It ignores calls while it opens or closes.
class TenPassShowReward : public Component
{
public:
    // Closes instead if it is open at that place already.
    void Show(const PassRewardMessage& message, bool isPass, Vec2 worldPosition);
    void Hide();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowContents(const PassRewardMessage& message);
    void OfferPass();
    // Once the pass is bought there is nothing left to offer.
    void HideBuyObj();

    Ref<Node> m_Rect;
    Ref<Text> m_TitleText;
    Ref<Node> m_BuyObj;
    Ref<ButtonTouchEffect> m_BuyBtn;
    // By RewardType, from the coin to the boost.
    std::vector<Ref<Node>> m_KindObjs;
    std::vector<Ref<Text>> m_KindTexts;

    Vec2 m_CurPos;
    Tween m_Ani;
};
