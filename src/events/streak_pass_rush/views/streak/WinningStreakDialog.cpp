/*
 * Builds the tree from the reward list and sets it up as the player last saw it, then hands over
 * to PlayAni once the dialog is open. InitData compares the stored view with the current streak,
 * and its choice of m_InitData and m_AniType steers the rest. The steps in OnShow build on each
 * other: items give the heights, heights the scroll range, the laid-out segments the pointer's
 * place, and the pointer the chick's. Afterwards the dialog handles scrolling, the time left and
 * the switch between the tree and the rules.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/NuRiseSpine.h"
#include "events/streak_pass_rush/views/streak/WinScrollRect.h"
#include "events/streak_pass_rush/views/streak/WinningStreakItem.h"
#include "events/streak_pass_rush/views/streak/WinningStreakItemProgress.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

REGISTER_COMPONENT(WinningStreakDialog);

using Zorvane::AnalyticsManager;

namespace
{
// How much of the step below stays in view.
constexpr float ScrollMargin = 220;
// The share of the tree's height that the sky moves by from foot to crown.
constexpr float Parallax = 0.2f;
constexpr float Damping = 0.5f;
constexpr float ChickFadesAt = 0.2f;
constexpr float ChickFadeSeconds = 0.1f;
} // namespace

void WinningStreakDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_RuleBtn, m_RuleDialogUI, m_ListUI, m_TipUI, m_TimeUI, m_TimeText);
    BIND(fields, m_ScrollView, m_ScrollRect, m_ScrollContent, m_ItemsContent, m_BgRect, m_Item);
    BIND(fields, m_Chick, m_NuRiseSpine, m_Pointer, m_PointerText);
}

void WinningStreakDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_RuleBtn->AddListener(this, [this] { OnClickRuleBtn(); });
    m_ScrollView->m_Scrolled.Connect(this, [this](Vec2 position) { OnValueChange(position); });
    m_ScrollView->onBeginDrag.Connect(this, [this] { OnBeginDrag(); });
}

void WinningStreakDialog::OnShow(const AnyList&)
{
    InitData(WinningStreakManager::Instance().GetWinningStreakData().value_or(WinningStreakData{}));
    SaveData();
    ChangeUI();
    InitItem();
    // The heights must be summed before ScrollToPos, which measures its range from them.
    InitHeightInfo();
    ScrollToPos(m_InitData.m_WinningStreakIndex, 0);
    InitProgressPos();
    SetProgressValue();
    // Needs the segment positions from InitProgressPos, and must come before InitChick, which
    // copies the pointer's height.
    InitPointer();
    InitChick();
    RefreshTime();
    AnalyticsManager::SendEvent(AnalyticsEvents::DreamUp_Dialog_Show);
}

void WinningStreakDialog::OnShowOver()
{
    PlayAni();
}

void WinningStreakDialog::OnClose(Sequence sequence)
{
    // The chick and the music fade over the same tenth of a second, so both are gone 0.3 seconds
    // into the closing.
    sequence.Insert(ChickFadesAt, m_Chick->FadeTo(0, ChickFadeSeconds)).CallAt(ChickFadesAt, [this] {
        for (const auto& [id, item] : m_WinningStreakItemDict)
            item->HideMusicObjAni(ChickFadeSeconds);
    });
}

void WinningStreakDialog::InitData(const WinningStreakData& current)
{
    const WinningStreakData seen = WinningStreakManager::Instance().GetWinningStreakUIData().value_or(current);
    // The index is tested first because the count starts again on a new step: from index 1, count
    // 2 to index 2, count 0 is an advance, though the count fell. From index 2, count 1 to index
    // 2, count 0 is a fall.
    if (seen.m_WinningStreakIndex < current.m_WinningStreakIndex ||
        seen.m_WinningStreakCount < current.m_WinningStreakCount)
        m_AniType = AniType::Advance;
    else if (seen.m_WinningStreakCount > current.m_WinningStreakCount)
        m_AniType = AniType::Regress;
    m_NewData = current;
    // Without a change to play, the view starts from the current data. That is also the case when
    // no view has been stored, as the current data is then compared with itself.
    m_InitData = CanPlayAni() ? seen : current;
}

// Each change is played once, even if the dialog is closed in the middle of it.
void WinningStreakDialog::SaveData()
{
    if (CanPlayAni())
        WinningStreakManager::Instance().SaveWinningStreakUIData(m_NewData);
}

void WinningStreakDialog::ChangeUI()
{
    m_ListUI->SetActive(!m_ShowRuleDialog);
    m_TipUI->SetActive(!m_ShowRuleDialog);
    m_TimeUI->SetActive(!m_ShowRuleDialog);
    m_RuleBtn->SetActive(!m_ShowRuleDialog);
    m_RuleDialogUI->SetActive(m_ShowRuleDialog);
}

void WinningStreakDialog::InitItem()
{
    const WinningStreakManager& streak = WinningStreakManager::Instance();
    // Asked for the data the view starts from. The button of a step finished during the climb is
    // slid in by ReachWin.
    const std::vector<int> unclaimed = streak.GetUnclaimedRewardsId(m_InitData);
    const std::map<int, int> levelCounts = streak.CalculateNeedCount();
    m_MaxCount = static_cast<int>(streak.GetRewardList().size());

    // The crown is cloned first and the steps follow from the highest id down, so the children of
    // m_ItemsContent run from the top of the tree to its foot.
    m_WinningStreakItemDict[m_MaxCount] = Clone(*m_Item, m_ItemsContent);
    m_WinningStreakItemDict[m_MaxCount]->InitLastUI();
    for (int id = m_MaxCount - 1; id >= 0; --id)
    {
        WinningStreakItem& item = Clone(*m_Item, m_ItemsContent);
        item.InitUI(m_InitData, streak.GetRewardList()[id], id == 0, id == m_MaxCount - 1,
                    std::ranges::count(unclaimed, id) > 0, levelCounts.at(id));
        m_WinningStreakItemDict[id] = item;
        for (const auto& segment : item.GetProgressList())
            m_ProgressDict[segment->GetId()] = segment;
    }
}

void WinningStreakDialog::InitHeightInfo()
{
    // With three steps this gives 700 for the crown, twice 908, and 1062 for the first step with
    // its bottom: 3578.
    for (const auto& [id, item] : m_WinningStreakItemDict)
        m_ScrollContentHeight += item->GetHeight();
    m_ScrollContent->SetHeight(m_ScrollContentHeight);
    m_BgRect->SetHeight(m_ScrollContentHeight);
}

void WinningStreakDialog::InitProgressPos()
{
    // The segments were only just cloned, so the layout is forced now; otherwise their positions
    // would be read before they are placed.
    Layout::RebuildNow(*m_ScrollContent);
    for (const auto& [id, item] : m_WinningStreakItemDict)
        item->InitProgressPos();
}

void WinningStreakDialog::SetProgressValue()
{
    for (const auto& [win, segment] : m_ProgressDict)
        segment->SetProgress(win <= m_InitData.m_AllWinningCount ? 1 : 0);
}

void WinningStreakDialog::InitPointer()
{
    const int wins = m_InitData.m_AllWinningCount;
    // With no wins there is no segment 0, so the pointer takes the lower end of segment 1. From
    // the first win on it sits at the upper end of the latest one.
    if (const auto found = m_ProgressDict.find(std::max(wins, 1)); found != m_ProgressDict.end())
        m_Pointer->SetLocalPosition(found->second->GetPointerlocalPos(wins > 0));
    SetPointerText(wins);
}

void WinningStreakDialog::InitChick()
{
    // Only the height follows the pointer; the chick keeps its own x here and in the climb.
    m_Chick->SetLocalPosition({m_Chick->LocalPosition().x, m_Pointer->LocalPosition().y});
    m_NuRiseSpine->ClearAni();
    PlayNuRiseLoop(m_InitData);
}

void WinningStreakDialog::SetPointerText(int count)
{
    m_PointerText->SetNumber(count);
}

void WinningStreakDialog::RefreshTime()
{
    bool showsSeconds = false;
    m_TimeText->SetText(WinningStreakManager::Instance().GetTimeLeftString(showsSeconds));
    // The call reports through showsSeconds whether the text contains seconds, and only then is
    // another refresh due a second later.
    if (showsSeconds)
        Invoke(1, [this] { RefreshTime(); });
}

// At 0 the content shows the crown, and at its greatest y the foot.
void WinningStreakDialog::ScrollToPos(int targetId, float time)
{
    // Zero when the whole tree fits in the view, which leaves nothing to scroll.
    const float foot = std::max(0.0f, m_ScrollContentHeight - m_ScrollRect->Height());
    float y = 0;
    if (targetId < m_MaxCount)
    {
        // With a content height of 3578 and a view of 1500, foot is 2078. Step 0 gives 2298,
        // clamped to 2078; step 1 gives 2298 - 1062 = 1236, which leaves the top 220 of step 0 in
        // view; step 2 gives 328. The crown, at m_MaxCount, keeps 0.
        y = foot + ScrollMargin;
        for (int id = 0; id < targetId; ++id)
            y -= m_WinningStreakItemDict.at(id)->GetHeight();
    }
    y = std::clamp(y, 0.0f, foot);

    if (time == 0)
        m_ScrollContent->SetAnchoredY(y);
    else
        m_ScrollContent->MoveYTo(y, time).Ease(Ease::Linear);
}

void WinningStreakDialog::ScrollToPosDelay(int targetId, float time, float delay)
{
    Invoke(delay, [=, this] { ScrollToPos(targetId, time); });
}

void WinningStreakDialog::SetScrollEnable(bool enable)
{
    // Ends any glide left from a drag, which would otherwise compete with the scroll that goes
    // with the climb.
    m_ScrollView->StopMovement();
    m_ScrollView->SetAxes({.y = enable});
}

// The scroll view itself holds the tree back beyond its ends; the sky is held back here.
void WinningStreakDialog::OnValueChange(Vec2 position)
{
    const float inRange = std::clamp(position.y, 0.0f, 1.0f);
    // Only the part outside 0 to 1 is damped: 1.2 becomes 1.1, while 0.7 stays as it is.
    const float y = inRange + (position.y - inRange) * Damping;
    m_BgRect->SetAnchoredY(m_ScrollContentHeight * (1 - y * Parallax));
}

void WinningStreakDialog::OnBeginDrag()
{
    EventManager::Instance().TriggerEvent(EventName::CloseWinningStreakToast);
}

void WinningStreakDialog::OnClickRuleBtn()
{
    m_ShowRuleDialog = !m_ShowRuleDialog;
    ChangeUI();
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DreamUp_Dialog_Rule);
}

void WinningStreakDialog::OnClickCloseBtn()
{
    // While the rules are open, this button only leads back to the tree; the next press closes the
    // dialog.
    if (std::exchange(m_ShowRuleDialog, false))
    {
        ChangeUI();
        return;
    }
    CloseSelf();
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DreamUp_Dialog_Close);
}
