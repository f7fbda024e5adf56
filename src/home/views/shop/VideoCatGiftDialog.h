#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/UIBase.h"

#include <map>

class Button;
class ButtonTouchEffect;
class CatGiftItem;
class ObjProp;
class Text;

// Three cats in bags, each opened by a video and better than the one before. What they give is granted at once and
// flies to its counter when the dialog closes.
class VideoCatGiftDialog : public UIBase
{
public:
    // The level of the next bag to be opened, from 1.
    int GetLevel() const { return m_Level + 1; }
    std::optional<RewardInfo> GetRandomRewardData(int level) const;
    // The bag at `index` has been opened.
    void OnClaimClick(int index, const RewardInfo& reward);
    // At a world position.
    void ShowProbability(Vec2 position) const;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnDestroy() override;

private:
    void ShowTitle();
    void ShowSkipButton();
    void ShowWonProp(int index, PropType prop, int count);
    void OfferClaim();
    void GrantReward(PropType prop, int count);
    void FlyPrizes();
    void ClaimAndClose();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_SkipADBtn;
    Ref<Button> m_ClaimBtn;
    Ref<Text> m_TitleText;
    Ref<Text> m_ClaimText;
    std::vector<Ref<CatGiftItem>> m_GiftItems;
    Ref<Node> m_RewardRect;
    Ref<ObjProp> m_PropPrefab;

    // Bags opened so far.
    int m_Level = 0;
    PropType m_FirstProp = PropType::Coin;
    // All that was won, to fly to the counters on closing.
    std::map<PropType, int> m_PropRewardDic;
    bool m_HasFlown = false;
};
