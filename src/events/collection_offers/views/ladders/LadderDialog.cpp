#include "events/collection_offers/views/ladders/LadderDialog.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/PropRewardAni.h"
#include "app/ui/UIManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/views/ladders/LadderItem.h"
#include "events/common/EventTime.h"

namespace
{
constexpr int SecondsPerDay = 86400;
constexpr float RewardPause = 0.05f;
constexpr float IconPause = 0.1f;
// In world units.
constexpr Vec2 RewardLift{0, 0.5f};
constexpr Vec2 RewardSpread{0.4f, 0.8f};
} // namespace

void LadderDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_BgBtn, m_BtnClose, m_TxtCountDown, m_RectItem, m_RectReward, m_UnlockPartical, m_ImgTouchLock);
}

void LadderDialog::OnCreate()
{
    m_BtnClose->AddListener(this, [this] { CloseSelf(); });
    m_BgBtn->OnClick(this, [] { EventManager::Instance().TriggerEvent(EventName::PropRewardHintHide); });
}

void LadderDialog::OnShow(const AnyList&)
{
    PlayerDataModule::Instance().SetEndlessTreasureUIShow(true);
    // First, since asking for the time is what starts a new week's ladder.
    RefreshTime();
    DrawItemUI();
    m_ImgTouchLock->SetActive(false);
}

// Another may have opened while this one was closing.
void LadderDialog::OnCloseOver()
{
    const UIManager& dialogs = UIManager::Instance();
    PlayerDataModule::Instance().SetEndlessTreasureUIShow(dialogs.GetUI(UIPath::EndlessTreasureDialog) ||
                                                          dialogs.GetUI(UIPath::MidNightPartyDialog));
}

void LadderDialog::RefreshTime()
{
    const int seconds = m_Ladder.GetRemain(EventTime::BestKnownNow());
    if (seconds == OfferLadder::NotItsWeek)
    {
        m_TxtCountDown->SetTerm(LanguageKey::finish);
        return;
    }
    m_TxtCountDown->SetText(CountdownLabel::DaysOrClock(seconds));
    if (seconds < SecondsPerDay)
        Invoke(1, [this] { RefreshTime(); });
}

void LadderDialog::DrawItemUI()
{
    int place = 0;
    for (LadderItem* row : Rows())
    {
        row->Init(m_Ladder, {this, [this](const auto& rewardPosInfos) { OnBtnPurchaseCallBack(rewardPosInfos); }});
        row->SetData(m_Ladder.Table().RowOf(SaturatingAdd(m_Ladder.Level(), place)), place != 0);
        row->SetName(Format("Item_{0}", ++place));
    }
}

void LadderDialog::OnBtnPurchaseCallBack(const std::vector<TreasureRewardPosInfo>& rewardPosInfos)
{
    m_ImgTouchLock->SetActive(true);
    const Sequence step = Animate();
    for (const TreasureRewardPosInfo& icon : rewardPosInfos)
        step.Append(FloatRewards(icon)).Wait(IconPause);
    step.Append(PlayMoveAni()).Then([this] { m_ImgTouchLock->SetActive(false); });
}

Sequence LadderDialog::FloatRewards(const TreasureRewardPosInfo& icon)
{
    const Sequence pops = Animate();
    const int count = static_cast<int>(icon.RewardInfos.size());
    for (int i = 0; i < count; ++i)
    {
        const Vec2 position = icon.Pos + RewardLift + PropRewardAni::PlaceAmong(i, count, RewardSpread);
        const auto pop = [this, position, reward = icon.RewardInfos[i]] {
            PropRewardAni::Pop(m_RectReward, m_RectReward->WorldToLocal(position), reward.m_RewardType, reward.m_Count);
        };
        pops.Wait(RewardPause).Call(pop).Wait(RewardPause);
    }
    return pops;
}

void LadderDialog::UnlockRow(LadderItem& row)
{
    m_UnlockPartical->Play();
    row.TryUnLockItem(false);
}

void LadderDialog::RecycleFirstRow(Vec2 position)
{
    const std::vector<LadderItem*> rows = Rows();
    const int lastLevel = SaturatingAdd(m_Ladder.Level(), static_cast<int>(rows.size()) - 1);
    rows.front()->SetAsLastSibling();
    rows.front()->SetLocalPosition(position);
    rows.front()->SetData(m_Ladder.Table().RowOf(lastLevel), true);
}
