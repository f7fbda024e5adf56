/*
 * Draws an icon in one of two forms, a single reward or a chest, and each SetData overload
 * switches to its form by showing one node and hiding the other. An empty m_TreasureRewards marks
 * the single form for Rewards. A tap on a chest hands its totals and position to the bubble.
 */
#include "events/collection_offers/views/ladders/ObjTreasureProp.h"

#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/ladders/ObjTreasureShowReward.h"

#include <algorithm>

REGISTER_COMPONENT(ObjTreasureProp);
REGISTER_COMPONENT(ObjMidNightProp);

namespace
{
constexpr float PropScale = 0.85f;

// Where the piles of coins grow.
constexpr int SecondLevel = 1000;
constexpr int ThirdLevel = 4000;
constexpr int FourthLevel = 8000;

// Returns a default value for an empty list and otherwise clamps the index to the ends, so an
// index out of range still finds an entry.
template <class T>
T NearestOf(const std::vector<T>& list, int index)
{
    return list.empty() ? T() : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}
} // namespace

void ObjTreasureProp::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ObjProp, m_ImgProp, m_TxtNum, m_BtnTreasure, m_ImgTreasure, m_ObjTreasureReward);
    BIND(fields, m_ImgCoinSprs, m_ImgTreasureSprs, m_ColorProps);
}

void ObjTreasureProp::OnCreate()
{
    m_BtnTreasure->AddListener(this, [this] { OnBtnTreasureClick(); });
}

void ObjTreasureProp::SetData(const RewardInfo& rewardInfo)
{
    // Without this, an icon that showed a chest before would still return the chest's contents
    // from Rewards.
    m_TreasureRewards.clear();
    m_RewardInfo = rewardInfo;
    DrawPropUI();
}

void ObjTreasureProp::SetData(const std::vector<RewardInfo>& treasureRewards, int treasureIndex)
{
    m_TreasureRewards = treasureRewards;
    m_TreasureIndex = treasureIndex;
    m_TreasureRewardDic.clear();
    for (const RewardInfo& reward : treasureRewards)
    {
        // Rewards of the same kind share one entry, so coins of 100 and 50 show as 150. The sum
        // stops at the limit instead of overflowing.
        int& total = m_TreasureRewardDic[reward.RewardType2PropType()];
        total = SaturatingAdd(total, reward.m_Count);
    }
    DrawTreasureUI();
}

std::vector<RewardInfo> ObjTreasureProp::Rewards() const
{
    return m_TreasureRewards.empty() ? std::vector{m_RewardInfo} : m_TreasureRewards;
}

// Expects ascending thresholds. With 1000, 4000 and 8000, a count of 999 gives pile 0 at scale 1,
// 1000 gives pile 1 and 4000 pile 2, both at 0.85, and 8000 gives pile 3 at 0.75.
int ObjTreasureProp::GetCoinSpr(int coin, float& ratio, int secondLevel, int thirdLevel, int fourthLevel)
{
    if (coin >= fourthLevel)
    {
        ratio = 0.75f;
        return 3;
    }
    if (coin < secondLevel)
    {
        ratio = 1;
        return 0;
    }
    ratio = PropScale;
    return coin < thirdLevel ? 1 : 2;
}

void ObjTreasureProp::DrawPropUI()
{
    m_BtnTreasure->SetActive(false);
    m_ObjProp->SetActive(true);

    const PropType kind = m_RewardInfo.RewardType2PropType();
    // The default for kinds other than coins; GetCoinSpr overwrites it by reference, so the scale
    // is applied only after the sprite is chosen.
    float ratio = PropScale;
    if (kind == PropType::Coin)
        m_ImgProp->SetSprite(
            NearestOf(m_ImgCoinSprs, GetCoinSpr(m_RewardInfo.m_Count, ratio, SecondLevel, ThirdLevel, FourthLevel)));
    else
        m_ImgProp->SetSprite(RewardIcons::Of(kind));
    // Has to follow SetSprite, since the native size is that of the current sprite.
    m_ImgProp->SetNativeSize();
    m_ImgProp->SetScale(ratio);
    m_TxtNum->SetText(Format("+ {0}", m_RewardInfo.m_Count));
    m_TxtNum->SetColor(NearestOf(m_ColorProps, static_cast<int>(kind)));
}

void ObjTreasureProp::DrawTreasureUI()
{
    m_ObjProp->SetActive(false);
    m_BtnTreasure->SetActive(true);
    // Turns the index that counts from 1 into a list position; 0 ends up at the first picture
    // through the clamp.
    m_ImgTreasure->SetSprite(NearestOf(m_ImgTreasureSprs, m_TreasureIndex - 1));
    m_ImgTreasure->SetNativeSize();
}

void ObjTreasureProp::OnBtnTreasureClick()
{
    m_ObjTreasureReward->Show(m_TreasureRewardDic, WorldPosition());
}
