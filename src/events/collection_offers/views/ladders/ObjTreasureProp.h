#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "events/collection_offers/views/ladders/ObjTreasureShowReward.h"

class ButtonTouchEffect;
class Image;
class Text;

// One icon on a row of the endless treasure: a reward with its amount, or a chest that tells its contents when tapped.
class ObjTreasureProp : public Component
{
public:
    void SetData(const RewardInfo& rewardInfo);
    // The chest's picture counts from 1.
    void SetData(const std::vector<RewardInfo>& treasureRewards, int treasureIndex);
    // All that flies from the icon when its step is taken.
    std::vector<RewardInfo> Rewards() const;

    // The pile of `coin` coins among four growing ones, and in `ratio` its scale.
    static int GetCoinSpr(int coin, float& ratio, int secondLevel, int thirdLevel, int fourthLevel);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void DrawPropUI();
    void DrawTreasureUI();
    void OnBtnTreasureClick();

    Ref<Node> m_ObjProp;
    Ref<Image> m_ImgProp;
    Ref<Text> m_TxtNum;
    Ref<ButtonTouchEffect> m_BtnTreasure;
    Ref<Image> m_ImgTreasure;
    // The dialog's.
    Ref<ObjTreasureShowReward> m_ObjTreasureReward;
    // Growing piles of coins; the chests; the amount's colour by PropType.
    std::vector<Sprite> m_ImgCoinSprs;
    std::vector<Sprite> m_ImgTreasureSprs;
    std::vector<Color> m_ColorProps;

    RewardInfo m_RewardInfo;
    std::vector<RewardInfo> m_TreasureRewards;
    int m_TreasureIndex = 0;
    ObjTreasureShowReward::Rewards m_TreasureRewardDic;
};

// The same icon on a card of the midnight party.
class ObjMidNightProp : public ObjTreasureProp
{
};
