/*
 * Plays the results of a won level, from the stars on the board to the button for the next level.
 * ShowPlanetUI readies the planet and raises an event; PlayStarCollectAni then covers the board
 * and sends the stars off, and their landing starts PlayCompleteAni. That builds one sequence out
 * of the steps of the ring, the carnival and the rank, and ends it in EndScript, which brings in
 * the button, opens a dialog and runs the callback that Show stored. Dialogs wait in m_DialogList,
 * and a call of ShowDialogList opens at most one of them.
 */
#include "game/results/ArcadeCompleteUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/DoubleRewardObj.h"
#include "app/ui/UIManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "game/results/CarnivalProgress.h"
#include "game/results/CompleteEntries.h"
#include "game/results/RankClimb.h"
#include "game/results/RatePrompt.h"
#include "game/results/RewardRing.h"
#include "game/results/StageCompletePanel.h"
#include "game/results/StarPlanetUI.h"

namespace
{
constexpr float CoverSeconds = 1;
constexpr float TitleSeconds = 0.2f;
constexpr float TitlePause = 0.2f;
constexpr float RankPause = 0.3f;

constexpr float ButtonBounceScale = 1.1f;
constexpr float ButtonGrowSeconds = 0.3f;
constexpr float ButtonSettleSeconds = 0.1f;
constexpr float ButtonPause = 0.3f;
constexpr float ButtonBounceSeconds = 0.17f;

bool IsTenRush()
{
    return PlayerDataModule::Instance().CurrentGameMode() == GameMode::TenRush;
}

void FadeIn(Node& cover)
{
    // The alpha drops to 0 before the node turns active, so that it is not seen at full strength
    // first.
    cover.SetAlpha(0);
    cover.SetActive(true);
    cover.FadeTo(1, CoverSeconds);
}
} // namespace

// The board answers by turning its last numbers into stars, and then raises PlayStarCollectAni.
void ArcadeCompleteUI::ShowPlanetUI(int oldStarNum, const std::vector<Vec2>& targetPosList)
{
    // The planet must know the positions before the event goes out, because the stars made in
    // answer to it are passed on to this same planet.
    m_StarPlanetUI->Show(oldStarNum, targetPosList);
    EventManager::Instance().TriggerEvent(EventName::CompleteEggAniDone);
}

void ArcadeCompleteUI::PlayStarCollectAni()
{
    // A finished stage leaves its own panel up and the level's part hidden, and these two lines
    // turn that back.
    m_StageCompleteObj->SetActive(false);
    m_LevelCompleteObj->SetActive(true);
    FadeIn(*m_Background);
    FadeIn(*m_UIObj);
    // Title and mascot start from nothing, since PlayeSliderRewardAnim grows them to 1.
    m_LevelTitle->SetScale(0);
    m_Mascot->SetScale(0);
    m_Mascot->SetActive(!m_CarnivalProgress->IsOn() && !IsTenRush());
    m_NextLevelRect->SetScale(0);
    // Both locks hold until PlayNextBtnAni releases them in the middle of its bounce, so a tap
    // during the script cannot leave the screen.
    m_NextLevelBtn->SetEnable(false);
    m_NextLevelRect->SetBlocksPointer(false);
    m_Entries->OnShow();
    EventManager::Instance().TriggerEvent(EventName::ShowCompleteGameIcon, true);

    m_StarPlanetUI->ShowStarFly({this, [this] { PlayCompleteAni(); }});
}

void ArcadeCompleteUI::PlayCompleteAni()
{
    m_Confetti->Play();
    const Sequence script = Animate().Append(PlayeSliderRewardAnim());
    if (m_CarnivalProgress->IsOn())
        script.Append(m_CarnivalProgress->PlayeNumberCarnivalAnim());
    // With both events on, the carnival's number plays first, then comes a rest of 0.3 seconds,
    // and the carnival fades out before the rank climbs.
    if (IsTenRush())
    {
        script.Wait(RankPause);
        if (m_CarnivalProgress->IsOn())
            script.Append(m_CarnivalProgress->FadeOut());
        script.Append(m_RankClimb->PlayTenRushRankUPAnim());
    }
    script.Then([this] { EndScript(); });
}

Sequence ArcadeCompleteUI::PlayeSliderRewardAnim()
{
    // The mascot is inserted at time 0 and so grows beside the title: its 0.4 seconds span the
    // title's 0.2 and the pause of 0.2, and the ring slides in as it finishes.
    const Sequence step = Animate()
                              .Append(m_LevelTitle->ScaleTo(1, TitleSeconds))
                              .Wait(TitlePause)
                              .Call([this] { m_Entries->PlayOutAni(); })
                              .Append(m_RewardRing->SlideIn())
                              .Append(m_RewardRing->PlayAdvance())
                              .Call([this] { m_Entries->PlayWinStreakAni(); })
                              .Insert(0, m_Mascot->ScaleTo(1, TitleSeconds + TitlePause).Ease(Ease::OutBack));
    // The ring is asked while the sequence is being built, before a step has played, so its answer
    // cannot depend on PlayAdvance having run.
    return m_RewardRing->IsFull() ? step.Append(m_RewardRing->PlayPrize()) : step;
}

void ArcadeCompleteUI::EndScript()
{
    // The queue is filled before ShowDialogList takes its front. PlayNextBtnAni merely starts its
    // animation, so a dialog may open and m_AniFinish may run while the button is still coming in.
    QueueDialogs();
    PlayNextBtnAni();
    ShowDialogList();
    m_AniFinish();
}

// The button comes in with the level just won, and turns to the next as it bounces.
void ArcadeCompleteUI::PlayNextBtnAni()
{
    const bool isDouble = PlayerDataModule::Instance().IsDoubleBuff();
    m_DoubleRewardObj->SetActive(isDouble);
    if (isDouble)
        m_DoubleRewardObj->OnShow();
    // Level ids count from 0. For id 4 the button enters with 5 and turns to 6; after the last
    // level of a stage it turns to 1.
    m_NextLevelText->SetTerm(LanguageKey::level_1, m_LevelID + 1);

    // The entrance and the pause take 0.3 + 0.1 + 0.3 = 0.7 seconds, then come sound and
    // particles. The button unlocks at 0.87, at the top of the bounce, together with its new
    // number.
    Animate()
        .Append(m_NextLevelRect->ScaleTo(ButtonBounceScale, ButtonGrowSeconds).Ease(Ease::OutSine))
        .Append(m_NextLevelRect->ScaleTo(1, ButtonSettleSeconds).Ease(Ease::InSine))
        .Wait(ButtonPause)
        .Call([this] {
            AudioManager::Instance().PlayAudioEffect("complete_next_show");
            VibrateUtil::VibratePop();
            m_NextParticle->Play();
        })
        .Append(m_NextLevelRect->ScaleTo(ButtonBounceScale, ButtonBounceSeconds).Ease(Ease::OutSine))
        .Call([this] {
            m_NextLevelText->SetTerm(LanguageKey::level_1, m_IsLastLevel ? 1 : m_LevelID + 2);
            m_NextLevelBtn->SetEnable(true);
            m_NextLevelRect->SetBlocksPointer(true);
        })
        .Append(m_NextLevelRect->ScaleTo(1, ButtonBounceSeconds).Ease(Ease::InSine))
        .Then([] {
            if (IsTenRush() && TournamentController::Instance().NeedsName())
                UIManager::Instance().ShowUI(UIPath::EnterNameDialog);
        });
}

void ArcadeCompleteUI::QueueDialogs()
{
    // The order of these checks is the order in which the dialogs open.
    ShowRateDialog();

    const DiziManager& dizi = DiziManager::Instance();
    if (dizi.ShowItemBtn() && (dizi.CanFirstShowDiziDialog() || dizi.CanShowClaimDialog()))
        m_DialogList.emplace_back(UIPath::DiziDialog);

    const NewbieManager& newbie = NewbieManager::Instance();
    if (newbie.ShowItemBtn() && !newbie.IsShowDialog())
        m_DialogList.emplace_back(UIPath::NewbieDialog);
}

void ArcadeCompleteUI::ShowRateDialog()
{
    if (RatePrompt::TakeTurn())
        m_DialogList.emplace_back(UIPath::RateDialog);
}

void ArcadeCompleteUI::ShowDialogList()
{
    // With another dialog or panel open the list is left as it is, and the event DialogList calls
    // this again for the next turn.
    if (m_DialogList.empty() || UIManager::Instance().IsOpenDailogOrPanel())
        return;
    // The path is copied because pop_front destroys the string, and it leaves the list before
    // ShowUI, so that a call made from within would find the next one.
    const std::string path = m_DialogList.front();
    m_DialogList.pop_front();
    UIManager::Instance().ShowUI(path);
}
