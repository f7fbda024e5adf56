#include "events/collection_offers/views/ladders/ObjTreasureProp.h"

#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/ladders/ObjTreasureShowReward.h"

#include <algorithm>

REGISTER_COMPONENT(ObjTreasureProp);

namespace
{
constexpr float PropScale = 0.85f;

struct CoinPile
{
    int m_From;
    float m_Scale;
};
constexpr CoinPile CoinPiles[] = {{0, 1}, {1000, 0.85f}, {4000, 0.85f}, {8000, 0.75f}};

int PileOf(int coins)
{
    const auto isReached = [coins](const CoinPile& pile) { return pile.m_From <= std::max(coins, 0); };
    return static_cast<int>(std::ranges::count_if(CoinPiles, isReached)) - 1;
}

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

void ObjTreasureProp::SetData(const RewardInfo& reward)
{
    m_Rewards = {reward};
    DrawPropUI(reward);
}

void ObjTreasureProp::SetData(const std::vector<RewardInfo>& treasureRewards, int treasureIndex)
{
    m_Rewards = treasureRewards;
    DrawTreasureUI(treasureIndex);
}

void ObjTreasureProp::DrawPropUI(const RewardInfo& reward)
{
    m_BtnTreasure->SetActive(false);
    m_ObjProp->SetActive(true);

    const PropType kind = reward.RewardType2PropType();
    const bool isCoin = kind == PropType::Coin;
    const int pile = PileOf(reward.m_Count);
    m_ImgProp->SetSprite(isCoin ? NearestOf(m_ImgCoinSprs, pile) : RewardIcons::Of(kind));
    m_ImgProp->SetNativeSize();
    m_ImgProp->SetScale(isCoin ? CoinPiles[pile].m_Scale : PropScale);
    m_TxtNum->SetText(Format("+ {0}", reward.m_Count));
    m_TxtNum->SetColor(NearestOf(m_ColorProps, static_cast<int>(kind)));
}

void ObjTreasureProp::DrawTreasureUI(int treasureIndex)
{
    m_ObjProp->SetActive(false);
    m_BtnTreasure->SetActive(true);
    m_ImgTreasure->SetSprite(NearestOf(m_ImgTreasureSprs, treasureIndex - 1));
    m_ImgTreasure->SetNativeSize();
}

void ObjTreasureProp::OnBtnTreasureClick()
{
    m_ObjTreasureReward->Show(m_Rewards, WorldPosition());
}
