/*
 * Shows the play-time ladder: reward items, the times to reach them, and a slider with stars.
 * OnShow brings the event up to date, then draws the button, rewards and progress from the
 * manager's data. While the dialog is open, a settlement event makes the slider climb from the
 * step last shown to the newly settled one, and a pause event stops or restarts the countdown.
 * m_CurSettlementLevel links the immediate and the animated drawing, as both leave it at the step
 * the slider stands for.
 */
#include "events/collection_offers/views/dizi/DiziDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/views/dizi/DiZiSpine.h"
#include "events/collection_offers/views/dizi/DiziRewardItem.h"
#include "game/ADFreeBadge.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(DiziDialog);

namespace
{
constexpr float StepSeconds = 0.35f;
constexpr Vec2 StarPunch{0.4f, 0.4f};
constexpr int SecondsPerMinute = 60;
} // namespace

void DiziDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_ClaimBtn, m_BtnText, m_RectADFree, m_Slider, m_DiZiSpine);
    BIND(fields, m_OnlineRewardItems, m_ProgressStarList, m_PlayTimeTexts, m_StarSprites);
}

void DiziDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_ClaimBtn->AddListener(this, [this] { OnClickClaim(); });
    EventManager::Instance().RegisterEvent(EventName::DiziSettlement, this, &DiziDialog::OnOnlineSettlement);
    EventManager::Instance().RegisterEvent(EventName::DiziPause, this, &DiziDialog::OnDiziPause);
}

void DiziDialog::OnShow(const AnyList& parameters)
{
    DiziManager& dizi = DiziManager::Instance();
    // Comes before all drawing, because a new activity would change the data that the views below
    // read.
    dizi.CheckStartNewActivitie();
    dizi.SetCanFirstShowDiziDialog(false);
    if (dizi.CanShowClaimDialog())
        dizi.SetClaimDialogShow();

    // Goes first because it also settles the play time, which the progress drawn afterwards
    // depends on.
    UpdateUI();
    InitRewardUI();
    InitProgressUI();
    ShowADFreeUI();
    m_DiZiSpine->PlayDiziWalkLoop();
    // Without a parameter the opening counts as automatic, which is how a queue of dialogs opens
    // it.
    Zorvane::AnalyticsManager::SendEvent(
        AnalyticsEvents::Dizi_Show,
        {{"open_type", parameters[0].As<int>(FROM_AUTOMATIC)}, {"week", dizi.GetShowDiZiWeekConfig()}});
}

void DiziDialog::OnOnlineSettlement(const EventInfo&)
{
    PlayProgressAni();
}

// The badge knows whether the player subscribes.
void DiziDialog::ShowADFreeUI()
{
    m_RectADFree->Show();
}

void DiziDialog::OnClose(Sequence /*sequence*/)
{
    m_DiZiSpine->PlayHideAni();
    EventManager::Instance().TriggerEvent(EventName::UpdateDiziBtnState);
}

void DiziDialog::OnCloseOver()
{
    DiziManager::Instance().CheckStartNewActivitie();
}

void DiziDialog::OnDiziPause(const EventInfo& info)
{
    // True means paused: only the countdown job is stopped, and its text stays. On resuming,
    // UpdateUI works out the remaining time anew, and the ladder is redrawn if the week is open.
    if (info.Value.As<bool>())
    {
        StopRefreshWaitOnlineTime();
        return;
    }
    UpdateUI();
    if (DiziManager::Instance().IsOpenWeek())
    {
        InitProgressUI();
        InitRewardUI();
    }
}

void DiziDialog::InitRewardUI()
{
    const std::vector<DiziRewardData>& ladder = DiziManager::Instance().GetOnlineRewardDataList();
    // A step's m_Time is counted from the step before, while the label shows the total. Steps of
    // 300 and 600 seconds are labelled with 5 and 15 minutes.
    int playSeconds = 0;
    for (const DiziRewardData& step : ladder)
    {
        playSeconds += step.m_Time;
        // Levels index the widget lists from 0, and at() throws if the layout has fewer widgets
        // than the ladder has steps. Comparing addresses gives the frame to the last step only.
        m_OnlineRewardItems.at(step.m_Level)->InitUI(step, &step == &ladder.back());
        m_PlayTimeTexts.at(step.m_Level)->SetText(RewardView::DurationText(playSeconds / SecondsPerMinute));
    }
}

void DiziDialog::InitProgressUI()
{
    m_ProgressAni.Kill();
    m_CurSettlementLevel = DiziManager::Instance().GetSaveData().m_SettlementLevel;
    // The level is that of the last settled step, hence the + 1: -1 gives 0.0 and no lit star, 0
    // gives 0.17, and 3 gives 1.0.
    m_Slider->SetValue(m_ProgressPoints.at(m_CurSettlementLevel + 1));
    // The comparison serves as the index: false picks the unlit sprite at 0, true the lit one at
    // 1.
    for (int level = 0; level < std::ssize(m_ProgressStarList); ++level)
        m_ProgressStarList[level]->SetSprite(m_StarSprites.at(level <= m_CurSettlementLevel));
}

void DiziDialog::PlayProgressAni()
{
    const int settled = DiziManager::Instance().GetSaveData().m_SettlementLevel;
    if (settled <= m_CurSettlementLevel)
        return;

    // A climb still under way is brought to its end first, so the new one starts from the step it
    // was heading for.
    m_ProgressAni.Complete();
    const Sequence climb = Animate();
    // From level 0 to 2 the slider goes to 0.44 and lights star 1, then to 0.71 and lights star 2,
    // taking 0.35 seconds for each.
    for (int level = m_CurSettlementLevel + 1; level <= settled; ++level)
        climb.Append(m_Slider->ValueTo(m_ProgressPoints.at(level + 1), StepSeconds)).Call([=, this] {
            LightStar(level);
        });
    // Set at once and not when the climb ends, so a settlement during the motion adds only the
    // steps beyond it.
    m_CurSettlementLevel = settled;
    m_ProgressAni = climb;
}

void DiziDialog::LightStar(int level)
{
    Image& star = *m_ProgressStarList.at(level);
    star.SetSprite(m_StarSprites.back());
    star.PunchScale(StarPunch, StepSeconds);
}

// An item has no step until InitRewardUI has given it one, so call this only after that. Callers
// must expect null when no item has the level.
DiziRewardItem* DiziDialog::FindRewardItem(int level) const
{
    for (DiziRewardItem* item : m_OnlineRewardItems)
        if (item->GetOnlineRewardData()->m_Level == level)
            return item;
    return nullptr;
}
