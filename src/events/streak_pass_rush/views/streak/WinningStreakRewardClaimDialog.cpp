/*
 * Shows one tile for each kind of reward owed, and pays them all with one tap. OnShow fetches the
 * sums, clones the tiles in a fixed order and then places them by their number. A tap marks the
 * dialog as claimed, has the manager pay, and closes; OnClose then sends the untimed rewards
 * flying from their tiles. The sums stay in m_Data throughout, because the closing step still
 * needs them after the manager has paid.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakRewardClaimDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningStreakPropPsItem.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

REGISTER_COMPONENT(WinningStreakRewardClaimDialog);

using Zorvane::AnalyticsManager;

namespace
{
// Sets the order of the tiles, whatever order the sums arrive in. A kind missing here gets no
// tile, and Fly needs one for each untimed kind.
constexpr RewardType TileOrder[] = {
    RewardType::Coin,      RewardType::Boost,       RewardType::Bomb,        RewardType::Undo,
    RewardType::Rocket,    RewardType::Hammer,      RewardType::BoostLimit,  RewardType::BombLimit,
    RewardType::UndoLimit, RewardType::RocketLimit, RewardType::HammerLimit,
};

struct Arrangement
{
    std::vector<Vec2> m_Positions;
    float m_Scale = 1;
};

// By the number of tiles, which grow to fill the well while there are few. The whole ladder has seven kinds of
// reward.
const Arrangement Arrangements[] = {
    {},
    {{{0, 0}}, 1.5f},
    {{{-160, 0}, {160, 0}}, 1.25f},
    {{{0, -150}, {-180, 150}, {180, 150}}, 1.1f},
    {{{-160, 160}, {160, 160}, {-160, -160}, {160, -160}}, 1.05f},
    {{{-270, 150}, {0, 150}, {270, 150}, {-135, -150}, {135, -150}}},
    {{{-270, 150}, {0, 150}, {270, 150}, {-270, -150}, {0, -150}, {270, -150}}},
    {{{-309, 125}, {-103, 125}, {103, 125}, {309, 125}, {-206, -125}, {0, -125}, {206, -125}}, 0.82f},
};
} // namespace

void WinningStreakRewardClaimDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_Item, m_ItemContainer, m_ClaimBtn);
}

void WinningStreakRewardClaimDialog::OnCreate()
{
    m_ClaimBtn->AddListener(this, [this] { OnClickClaimBtn(); });
}

void WinningStreakRewardClaimDialog::OnShow(const AnyList&)
{
    InitData();
    InitUI();
    AnalyticsManager::SendEvent(AnalyticsEvents::DreamUpClaim_Dialog_Show);
}

void WinningStreakRewardClaimDialog::InitData()
{
    // Must run before InitUI, which builds the tiles from m_Data.
    m_Data = WinningStreakManager::Instance().SumLastUnclaimedRewards();
}

void WinningStreakRewardClaimDialog::InitUI()
{
    for (const RewardType type : TileOrder)
    {
        if (const auto sum = std::ranges::find(m_Data, type, &RewardInfo::m_RewardType); sum != m_Data.end())
            ShowPropItem(*sum);
    }
    ShowItemPos();
}

void WinningStreakRewardClaimDialog::ShowPropItem(const RewardInfo& reward)
{
    WinningStreakPropPsItem& tile = Clone(*m_Item, m_ItemContainer);
    tile.Init(reward);
    m_ItemList.emplace_back(tile);
    m_ItemDict[reward.m_RewardType] = tile;
}

void WinningStreakRewardClaimDialog::ShowItemPos()
{
    // The index is the number of tiles: three tiles take the entry with three positions, none take
    // the empty one. The min keeps the index inside the table, and since no entry has more
    // positions than there are tiles, the loop stays inside m_ItemList.
    const Arrangement& arrangement = Arrangements[std::min(m_ItemList.size(), std::size(Arrangements) - 1)];
    for (size_t i = 0; i < arrangement.m_Positions.size(); ++i)
    {
        m_ItemList[i]->ShowPos(arrangement.m_Positions[i]);
        m_ItemList[i]->SetScale(arrangement.m_Scale);
    }
}

void WinningStreakRewardClaimDialog::OnClickClaimBtn()
{
    // The exchange returns the old flag, so a second tap during closing claims nothing. The flag
    // is set before CloseSelf because OnClose reads it.
    if (std::exchange(m_IsClaimed, true))
        return;
    AddProps();
    CloseSelf();
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DreamUpClaim_Dialog_Claim);
}

void WinningStreakRewardClaimDialog::AddProps()
{
    WinningStreakManager::Instance().ClaimLastUnclaimedRewards();
}

void WinningStreakRewardClaimDialog::OnClose(Sequence)
{
    for (const RewardInfo& reward : m_Data)
    {
        // Timed rewards are paid as well but have no flight.
        if (m_IsClaimed && !reward.IsTimed())
            Fly(reward);
    }
}

void WinningStreakRewardClaimDialog::Fly(const RewardInfo& reward) const
{
    // at() throws for a kind without a tile, so this relies on InitUI having made one.
    PropFlight::Send(reward.RewardType2PropType(), m_ItemDict.at(reward.m_RewardType)->GetPos(), reward.m_Count,
                     PropFlight::IsToStoreNow());
}
