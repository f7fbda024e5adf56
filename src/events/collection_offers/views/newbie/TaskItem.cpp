/*
 * Draws a task's row from a pointer into the manager's record, and claims its reward on a tap.
 * ShowUI reads everything anew from that task, so it serves both the first drawing and the redraw
 * after a claim. The guide hand is separate: CheckShowGuide decides on it when the row is set up,
 * and a claim stops it.
 */
#include "events/collection_offers/views/newbie/TaskItem.h"

#include "app/core/EventManager.h"
#include "app/definitions/GameColors.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/EventRewardView.h"

REGISTER_COMPONENT(TaskItem);

namespace
{
constexpr float HandPressedScale = 0.8f;
constexpr float HandPressSeconds = 0.5f;

std::string HexOf(Color color)
{
    // Channels are expected between 0 and 1: 1, 0.5 and 0 become FF, 80 and 00, as 127.5 rounds up
    // to 128.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}
} // namespace

void TaskItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Reward, m_DesText, m_ProgressText, m_Progress, m_ClaimBtn, m_DisableBtn, m_FinishObj, m_FlyRect);
    BIND(fields, m_GuideObj, m_GuideHandRect, m_DesTextColors, m_ProgressTextColors);
}

void TaskItem::OnCreate()
{
    m_ClaimBtn->AddListener(this, [this] { OnClickClaimBtn(); });
}

void TaskItem::InitUI(int day, const NewbieTask& task)
{
    m_Day = day;
    m_NewbieTask = &task;
    SetActive(true);
    ShowUI();
    CheckShowGuide();
}

void TaskItem::ShowUI()
{
    const NewbieTask& task = *m_NewbieTask;
    // The list must hold at least one reward. The row shows only the first, though a claim flies
    // all that the manager returns.
    const RewardInfo& reward = task.m_RewardList.front();
    m_Reward->Show(reward);
    m_Reward->SetCountColor(GetPropColor());

    m_DesText->SetText(NewbieManager::GetDesStr(task.m_Type, task.m_Target));
    m_DesText->SetColor(m_DesTextColors.at(task.IsComplete()));
    m_DisableBtn->SetActive(!task.IsComplete());
    m_ClaimBtn->SetActive(task.CanClaim());
    m_FinishObj->SetActive(task.IsComplete() && task.m_IsClaimed);
    ShowProgress();
}

Color TaskItem::GetPropColor() const
{
    return GameDefine::GetPropsColorSale(m_NewbieTask->m_RewardList.front().RewardType2PropType());
}

void TaskItem::ShowProgress()
{
    const int target = m_NewbieTask->m_Target;
    // Progress may run past the target: 7 of 5 shows as 5/5.
    const int progress = std::min(m_NewbieTask->GetProgress(), target);
    // At 0/5 both parts have the open colour, at 3/5 only the first has the reached one, and at
    // 5/5 both do.
    m_ProgressText->SetText(Format("<color=#{0}>{1}</color><color=#{2}>/{3}</color>",
                                   HexOf(m_ProgressTextColors.at(progress > 0)), progress,
                                   HexOf(m_ProgressTextColors.at(progress == target)), target));
    m_Progress->SetRange(0, target);
    m_Progress->SetValue(progress);
}

void TaskItem::OnClickClaimBtn()
{
    const std::vector<RewardInfo> rewards = NewbieManager::Instance().ClaimedTaskReward(m_Day, m_NewbieTask->m_Id);
    // Must follow the claim, whose outcome it reads back from the record.
    ShowUI();
    StopGuideHandAni();
    PlayFlyPropAni(rewards);
    EventManager::Instance().TriggerEvent(EventName::HideNewbieRewardToast);
}

void TaskItem::PlayFlyPropAni(const std::vector<RewardInfo>& rewards)
{
    EventRewardView::AppendPops(Animate(), *m_FlyRect, rewards);
}

void TaskItem::CheckShowGuide()
{
    NewbieManager& newbie = NewbieManager::Instance();
    if (!newbie.CanShowClaimBoxGuide() || !m_NewbieTask->CanClaim())
    {
        StopGuideHandAni();
        return;
    }
    // Noted as soon as one row takes the hand, so that the rows set up after it don't show a
    // second one.
    newbie.SetShowedClaimBoxGuide();
    PlayGuideHandAni();
}

void TaskItem::PlayGuideHandAni()
{
    m_GuideObj->SetActive(true);
    m_GuideHandRect->SetScale(1);
    m_GuideSeq = m_GuideHandRect->ScaleTo(HandPressedScale, HandPressSeconds).Loops(Tween::Forever, LoopType::Yoyo);
}

void TaskItem::StopGuideHandAni()
{
    m_GuideSeq.Kill();
    // The loop may be killed at any size between 1 and 0.8.
    m_GuideHandRect->SetScale(1);
    m_GuideObj->SetActive(false);
}
