/*
 * Runs a ladder screen from opening to closing. Showing it refreshes the time, loads one step per
 * row from the current level on, and hands each row its step with a callback. A taken step comes
 * back through that callback, which floats the rewards, lets the derived class append the move of
 * the rows, and lifts the touch lock last. During that move the derived class calls UnlockRow and
 * RecycleFirstRow, and the latter reads the front slot of the step list, which must be refilled by
 * then.
 */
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
    m_BtnClose->AddListener(this, [this] { OnBtnClose(); });
    m_BgBtn->OnClick(this, [this] { OnBgBtnClick(); });
}

void LadderDialog::OnShow(const AnyList&)
{
    PlayerDataModule::Instance().SetEndlessTreasureUIShow(true);
    // First, since asking for the time is what starts a new week's ladder.
    RefreshTime();
    InitData();
    InitUI();
}

// Another may have opened while this one was closing.
void LadderDialog::OnCloseOver()
{
    const UIManager& dialogs = UIManager::Instance();
    PlayerDataModule::Instance().SetEndlessTreasureUIShow(dialogs.GetUI(UIPath::EndlessTreasureDialog) ||
                                                          dialogs.GetUI(UIPath::MidNightPartyDialog));
}

void LadderDialog::InitData()
{
    // Holds pointers to the table's rows, not copies, so the table has to outlive the screen.
    m_TreasureRewardInfos = m_Ladder.Table().RowsFrom(m_Ladder.Level(), m_RowCount);
}

// The countdown runs already.
void LadderDialog::InitUI()
{
    DrawItemUI();
    m_ImgTouchLock->SetActive(false);
}

void LadderDialog::DrawCountDown()
{
    const int seconds = m_Ladder.GetRemain(EventTime::BestKnownNow());
    if (seconds == OfferLadder::NotItsWeek)
    {
        m_TxtCountDown->SetTerm(LanguageKey::finish);
        return;
    }
    m_TxtCountDown->SetText(CountdownLabel::DaysOrClock(seconds));
    // Exactly 86400 seconds still counts as a day or more and schedules nothing. From 86399 down,
    // each call books the next through RefreshTime, until the week is over and the early return
    // ends the chain.
    if (seconds < SecondsPerDay)
        Invoke(1, [this] { RefreshTime(); });
}

void LadderDialog::DrawRows()
{
    const std::vector<LadderItem*> rows = Rows();
    // Stops at the shorter list, so a lack of steps leaves the surplus rows as they were.
    for (size_t n = 0; n < rows.size() && n < m_TreasureRewardInfos.size(); ++n)
    {
        rows[n]->SetName(Format("Item_{0}", n + 1));
        // The row needs the ladder before its button can be used, since a click advances it or
        // requests a purchase from it.
        rows[n]->Init(m_Ladder);
        rows[n]->SetData(*m_TreasureRewardInfos[n], n != 0,
                         {this, [this](const auto& rewardPosInfos) { OnBtnPurchaseCallBack(rewardPosInfos); }});
    }
}

void LadderDialog::OnBgBtnClick()
{
    EventManager::Instance().TriggerEvent(EventName::PropRewardHintHide);
}

void LadderDialog::OnBtnClose()
{
    CloseSelf();
}

// Builds the whole animation at once, to be played in order: rewards icon by icon, the move, the
// unlocking of touches. If level 4 was taken with 3 rows, the level is now 5 and the front slot
// gets row 5 + 3 - 1 = 7.
void LadderDialog::OnBtnPurchaseCallBack(const std::vector<TreasureRewardPosInfo>& rewardPosInfos)
{
    if (rewardPosInfos.empty() || m_TreasureRewardInfos.empty())
        return;
    // The ladder has moved up already: this is the step that comes into sight at the end.
    m_TreasureRewardInfos.front() = &m_Ladder.Table().RowOf(SaturatingAdd(m_Ladder.Level(), m_RowCount - 1));
    m_ImgTouchLock->SetActive(true);
    const Sequence step = Animate();
    for (const TreasureRewardPosInfo& icon : rewardPosInfos)
        step.Append(FloatRewards(icon)).Wait(IconPause);
    PlayMoveAni(step);
    step.Then([this] { m_ImgTouchLock->SetActive(false); });
}

Vec2 LadderDialog::GetRewardPos(int index, int count)
{
    return PropRewardAni::PlaceAmong(index, count, RewardSpread);
}

Sequence LadderDialog::FloatRewards(const TreasureRewardPosInfo& icon)
{
    Sequence pops = Animate();
    const int count = static_cast<int>(icon.RewardInfos.size());
    for (int i = 0; i < count; ++i)
    {
        // The first reward pops after 0.05 seconds and the following ones 0.1 apart, as the pauses
        // on both sides add up.
        const Vec2 position = icon.Pos + RewardLift + GetRewardPos(i, count);
        // Position and reward are captured by value because the call runs later, while the row's
        // own list is cleared once the row is refilled.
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
    // Found before the reordering below, after which the front would be the row of the next step.
    // The row keeps the ladder it got from Init.
    LadderItem& row = *Rows().front();
    row.SetAsLastSibling();
    row.SetLocalPosition(position);
    row.SetData(*m_TreasureRewardInfos.front(), true,
                {this, [this](const auto& rewardPosInfos) { OnBtnPurchaseCallBack(rewardPosInfos); }});
    row.TryUnLockItem(true);
}
