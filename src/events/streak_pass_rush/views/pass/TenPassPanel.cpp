/*
 * Lays out the season's track when the panel is shown, and afterwards redraws the states within
 * it. OnShow brings the season up to date, fills the header, clones the rows, sets the line among
 * them and scrolls. The cells answer through PassCellActions: a tap may ask for the shared
 * preview, and a claim sets m_HasRewarded, which OnDestroy reads to decide on an interstitial.
 * TENPASS_REFRESH_PASSINFO leads to Refresh, which updates header and cells without building
 * anything anew.
 */
#include "events/streak_pass_rush/views/pass/TenPassPanel.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/common/EventTime.h"
#include "events/streak_pass_rush/views/pass/PassExtraItem.h"
#include "events/streak_pass_rush/views/pass/PassInfoItem.h"
#include "events/streak_pass_rush/views/pass/TenPassShowReward.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(TenPassPanel);

namespace
{
// Scroll targets are counted in rows times this, so it has to match the spacing of the rows in the
// layout.
constexpr float RowPitch = 290;
// The row template and, until it is moved to the end, the extra chest.
constexpr int ChildrenBeforeRows = 2;
constexpr float GlideDistance = 1200;
constexpr float GlideDelay = 0.3f;
constexpr float GlideSeconds = 1;
constexpr float DaysFontSize = 40;
constexpr float ClockFontSize = 30;

std::optional<int> FirstClaimableRow()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // A row counts if either of its sides waits. The whole array is searched, not just the part
    // that BuildRows clones.
    for (const TenPassInfo& row : TenPassInfo::GetPassInfoArray())
    {
        const auto waits = [&](bool isPass) {
            return player.GetTenPassState(row.m_Index, isPass) == PassRewardState::Unlocked;
        };
        if (waits(false) || waits(true))
            return row.m_Index;
    }
    return std::nullopt;
}
} // namespace

void TenPassPanel::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_TitleContent, m_SeasonText, m_RemainTime, m_CloseBtn, m_GetPassBtn, m_PurchasedObj);
    BIND(fields, m_LevelProgress, m_LevelText, m_NextLevelText, m_ExpProgress);
    BIND(fields, m_ScrollRect, m_ItemParent, m_RowTemplate, m_UnlockedLineRect, m_PassExtraItem, m_PreviewReward);
}

void TenPassPanel::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickClose(); });
    m_GetPassBtn->AddListener(this, [this] { OnClickGetPass(); });
    m_ScrollRect->m_Scrolled.Connect(this, [this](Vec2) { OnScrolled(); });

    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::TENPASS_REFRESH_PASSINFO, this, &TenPassPanel::Refresh);
    events.RegisterEvent(EventName::TENPASS_UPDATE_TITLE_LAYER, this, &TenPassPanel::UpdateTitleLayer);
    // OnDestroy raises the same event with true, so the two calls have to stay a pair.
    events.TriggerEvent(EventName::UI_EVENT_SHOP_STATE, false);
    GameManager::ShowBanner(false);
}

void TenPassPanel::OnShow(const AnyList& parameters)
{
    m_IsPurchaseEntrance = parameters[0].As<bool>(false);
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Show_TenPass_Panel);
    PlayerDataModule::Instance().SetTenPassCurrentIsStart(true);
    // Everything below reads level, experience and season, so a season that has run out must be
    // replaced first.
    PlayerDataModule::Instance().UpdatePassTime();

    UpdateProgress();
    BuildRows();
    PlaceUnlockedLine();
    // The clones were added behind the chest, which belongs at the end. Moving it before the line
    // is placed would shift the rows by one and make ChildrenBeforeRows wrong.
    m_PassExtraItem->SetAsLastSibling();
    ScrollToFirstReward();
}

void TenPassPanel::OnShowOver()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The offer waits until the panel has finished opening. It is skipped for owners of the pass
    // and when the panel is already closing.
    const bool isOfferDue = m_IsPurchaseEntrance || !player.TenPassCurrentIsShowPass();
    if (isOfferDue && !player.TenPassIsGetPass() && !IsClosing())
        UIManager::Instance().ShowUI(UIPath::TenPassSaleDialog, {"TenPassPopup"});
}

void TenPassPanel::OnDestroy()
{
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true);
    // OnCreate hid the banner whatever the scene, but it comes back just in this one.
    if (SceneController::Instance().CurrentScene() == GameScene::ArcadeGame)
        GameManager::ShowBanner(true);
    if (m_HasRewarded)
        GameManager::ShowInterstitial(AdPlacement::Interstitital::Ten_Pass);
}

void TenPassPanel::Refresh()
{
    UpdateProgress();
    for (PassInfoItem* row : m_PassItemList)
        row->UpdateUI();
    m_PassExtraItem->UpdateUI();
}

void TenPassPanel::UpdateProgress()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Levels count from 0 and labels from 1, so level 0 shows 1 and 2 at the ends of the bar.
    m_LevelText->SetNumber(player.TenPassCurrentLevel() + 1);
    m_NextLevelText->SetNumber(player.TenPassCurrentLevel() + 2);
    m_LevelProgress->SetMaxValue(GameDefine::TenPassLevelUpExp);
    m_LevelProgress->SetValue(player.TenPassCurrentExp());
    m_ExpProgress->SetText(Format("{0}/{1}", player.TenPassCurrentExp(), GameDefine::TenPassLevelUpExp));
    m_GetPassBtn->SetActive(!player.TenPassIsGetPass());
    m_PurchasedObj->SetActive(player.TenPassIsGetPass());

    // Refresh comes through here as well, and the countdown need not restart for the same season.
    // m_SeasonLevel begins at 0, so the first call goes on for any other season.
    if (player.TenPassSeason() == m_SeasonLevel)
        return;
    m_SeasonLevel = player.TenPassSeason();
    m_EndTime = player.TenPassEndTime();
    m_SeasonText->SetTerm(LanguageKey::season, m_SeasonLevel);
    StartCountdown();
}

// At its end the next season begins, but the rows stay as they are until the panel is opened again.
void TenPassPanel::StartCountdown()
{
    m_RemainTime->GetComponent<CountdownLabel>()->Run(
        this, [this] { return EventTime::DeviceSecondsUntil(m_EndTime); },
        [this](int64_t seconds) {
            // The larger font holds while at least one full day is left: 86400 seconds still get
            // 40, and 86399 get 30.
            m_RemainTime->SetFontSize(TimeSpan::FromSeconds(seconds).Days() > 0 ? DaysFontSize : ClockFontSize);
            return CountdownLabel::DaysOrClock(seconds);
        },
        [this] {
            m_RemainTime->SetTerm(LanguageKey::finish);
            // If this moves the season on, the next UpdateProgress sees a new number and starts
            // the countdown again.
            PlayerDataModule::Instance().UpdatePassTime();
        });
}

void TenPassPanel::BuildRows()
{
    const PassCellActions actions{
        .m_PreviewAction = {this, [this](const PassRewardMessage& message, bool isPass,
                                         Vec2 position) { m_PreviewReward->Show(message, isPass, position); }},
        .m_GetRewardAction = {this, [this] { m_HasRewarded = true; }}};

    // The entry at ExtraIndex is left out, as it has its own cell, filled after the loop.
    for (const TenPassInfo& row : TenPassInfo::GetPassInfoArray().first(TenPassInfo::ExtraIndex))
    {
        PassInfoItem& item = Clone(*m_RowTemplate, m_ItemParent);
        // Switching on the clone lets the template itself stay inactive.
        item.SetActive(true);
        item.Init(row, actions);
        m_PassItemList.emplace_back(item);
    }
    m_PassExtraItem->Init(*TenPassInfo::GetPassInfo(TenPassInfo::ExtraIndex), actions);
}

void TenPassPanel::PlaceUnlockedLine()
{
    // At level 3 four rows are reached. They hold the sibling indices 2 to 5, and the line goes in
    // at 6, right behind them. Once every row is reached there is nothing left to divide, and the
    // line is hidden.
    const int rowsReached = PlayerDataModule::Instance().TenPassCurrentLevel() + 1;
    m_UnlockedLineRect->SetActive(rowsReached < TenPassInfo::ExtraIndex);
    if (m_UnlockedLineRect->IsActiveSelf())
        m_UnlockedLineRect->SetSiblingIndex(ChildrenBeforeRows + rowsReached);
}

// The row before the first reward that waits ends up at the top; if none waits, the player's own row.
void TenPassPanel::ScrollToFirstReward()
{
    const std::optional<int> first = FirstClaimableRow();
    // If row 5 is the first to wait, row 4 goes to the top and the target is 4 * 290 = 1160. The
    // glide then starts at 1160 - 1200 = -40. Rows 0 and 1 both give a top row of 0, which is set
    // without a glide.
    const int topRow = first ? std::max(*first - 1, 0) : PlayerDataModule::Instance().TenPassCurrentLevel();
    const float target = topRow * RowPitch;
    const bool glides = first && topRow > 0;
    m_ItemParent->SetAnchoredY(glides ? target - GlideDistance : target);
    if (glides)
        m_Glide = m_ItemParent->MoveYTo(target, GlideSeconds).Delay(GlideDelay);
}

void TenPassPanel::OnScrolled()
{
    // The preview was placed at its cell's position at the time of the tap, and would be left
    // behind when the track moves.
    m_PreviewReward->Hide();
    // The glide moves the track as well, so scrolling alone must not end it. A drag does, or the
    // tween would pull against the player's finger.
    if (m_ScrollRect->IsDragging())
        m_Glide.Kill();
}

// The header stays lit above the offer's backdrop.
void TenPassPanel::UpdateTitleLayer(const EventInfo& info)
{
    // An event without a value counts as 0 and puts the header back into its usual order.
    if (info.Value.As<int>(0) != 0)
        m_TitleContent->SetSorting(SortingLayer::Dialog, 1);
    else
        m_TitleContent->ClearSorting();
}

void TenPassPanel::OnClickGetPass()
{
    // The preview would otherwise stay open beneath the dialog.
    m_PreviewReward->Hide();
    UIManager::Instance().ShowUI(UIPath::TenPassSaleDialog, {"ClickGetPass"});
}

void TenPassPanel::OnClickClose()
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Close_TenPass_Panel);
    CloseSelf();
}
