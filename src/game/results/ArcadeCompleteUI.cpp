/*
 * Sets up the screen for a won level and takes the player out of it again. Show stores the level's
 * data, resets the parts and starts the egg, whose end leads to ShowPlanetUI; from there the
 * events registered in OnFirstFrame carry the script on. The next-level button either raises
 * ArcadeReady for another level or, after the last level of a stage, opens the stage panel, whose
 * own buttons lead home or to a new game. The stored level data must be in place before the egg
 * plays, since later steps read it.
 */
#include "game/results/ArcadeCompleteUI.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/GameDefine.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/DoubleRewardObj.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "game/results/CarnivalProgress.h"
#include "game/results/CompleteEggAni.h"
#include "game/results/CompleteEntries.h"
#include "game/results/RankClimb.h"
#include "game/results/RewardRing.h"
#include "game/results/StageCompletePanel.h"
#include "game/results/StarPlanetUI.h"

REGISTER_COMPONENT(ArcadeCompleteUI);

void ArcadeCompleteUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_Background, m_UIObj, m_StandardBg, m_TenRushBg, m_CompleteEggAni, m_StarPlanetUI);
    BIND(fields, m_LevelCompleteObj, m_LevelText, m_LevelTitle, m_Confetti, m_Mascot);
    BIND(fields, m_Entries, m_RewardRing, m_CarnivalProgress, m_RankClimb);
    BIND(fields, m_NextLevelBtn, m_NextLevelRect, m_NextLevelText, m_NextParticle, m_DoubleRewardObj);
    BIND(fields, m_StageCompleteObj, m_HomeBtn, m_NewGameBtn);
}

void ArcadeCompleteUI::OnFirstFrame()
{
    m_NextLevelBtn->AddListener(this, [this] { OnClickNextLevelBtn(); });
    m_HomeBtn->AddListener(this, [this] { OnClickHomeBtn(); });
    m_NewGameBtn->AddListener(this, [this] { OnClickNewGameBtn(); });

    // The backdrop is chosen once, on the first frame, and Show does not choose it again.
    const bool isTenRush = TournamentController::Instance().IsInTenRushMode();
    m_TenRushBg->SetActive(isTenRush);
    m_StandardBg->SetActive(!isTenRush);

    EventManager& events = EventManager::Instance();
    // These handlers link the script to the board: stars are handed to the planet one by one, and
    // PlayStarCollectAni goes on when the board has finished.
    events.RegisterEvent(EventName::CreateCompleteNumStar, this, &ArcadeCompleteUI::CreateCompleteNumStar);
    events.RegisterEvent(EventName::PlayStarCollectAni, this, &ArcadeCompleteUI::PlayStarCollectAni);
    events.RegisterEvent(EventName::UpdateDiziBtnState, this, [this] { m_Entries->UpdateOnlineBtnState(); });
    events.RegisterEvent(EventName::UpdateNewbieBtnState, this, [this] { m_Entries->UpdateNewbieBtnState(); });
    events.RegisterEvent(EventName::DialogList, this, &ArcadeCompleteUI::ShowDialogList);
}

void ArcadeCompleteUI::CreateCompleteNumStar(const EventInfo& info)
{
    // The event must carry a Vec2, the position from which the star starts.
    m_StarPlanetUI->CreateNumStar(info.Value.As<Vec2>());
}

void ArcadeCompleteUI::Show(int stageIndex, int levelID, int stageScore, int oldStarNum,
                            std::vector<Vec2> targetPosList, Callback<void()> aniFinish)
{
    GameManager::ShowBanner(false);
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UpUI);

    PlayerDataModule& player = PlayerDataModule::Instance();
    m_StageIndex = stageIndex;
    m_LevelID = levelID;
    m_StageScore = stageScore;
    m_AniFinish = std::move(aniFinish);
    // Ids count from 0, so the id ArcadeStageLevel - 1 is the one shown to the player as number
    // ArcadeStageLevel. A ten rush has no last level here, whatever the id.
    m_IsLastLevel = player.CurrentGameMode() != GameMode::TenRush && levelID == GameDefine::ArcadeStageLevel - 1;
    player.ResetArcadeGameLimitProp();

    // The covers stay off while the content turns active, so the egg and the stars play over a
    // visible board; PlayStarCollectAni fades them in.
    m_Background->SetActive(false);
    m_UIObj->SetActive(false);
    m_Content->SetActive(true);
    m_LevelText->SetTerm(LanguageKey::level_1, levelID + 1);
    m_RewardRing->Prepare(levelID);
    m_StarPlanetUI->Hide(false);
    m_CarnivalProgress->Prepare();
    m_RankClimb->Prepare();
    m_Entries->UpdateSlots();
    // The positions are moved into the callback because it runs after Show has returned and its
    // parameters are gone.
    m_CompleteEggAni->Play(
        {this, [this, oldStarNum, positions = std::move(targetPosList)] { ShowPlanetUI(oldStarNum, positions); }});
}

void ArcadeCompleteUI::ShowNumberAwardCount()
{
    PlayerDataModule::Instance().ShowPropCount();
}

void ArcadeCompleteUI::OnClickNextLevelBtn()
{
    TournamentController& tournament = TournamentController::Instance();
    // A rush that has run out of time ends here: the mode is switched off before the home scene
    // loads, and the player gets neither an ad nor another level.
    if (tournament.IsInTenRushMode() && tournament.TenRushOutOfTime())
    {
        tournament.SetIsInTenRushMode(false);
        SceneController::Instance().LoadScene(GameScene::Home);
        return;
    }

    // Disabled first, so that a second tap cannot run the steps below again. PlayNextBtnAni
    // enables it for the next win.
    m_NextLevelBtn->SetEnable(false);
    GameManager::ShowInterstitial(AdPlacement::Interstitital::Stage_Up);
    m_StarPlanetUI->Hide(true);
    m_Entries->OnHide();
    // Takes back the true that PlayStarCollectAni sent.
    EventManager::Instance().TriggerEvent(EventName::ShowCompleteGameIcon, false);
    // After the last level the content stays active for the stage panel, and ArcadeReady waits
    // until the player asks for a new game.
    if (m_IsLastLevel)
    {
        ShowStageComplete();
        return;
    }
    m_Content->SetActive(false);
    EventManager::Instance().TriggerEvent(EventName::ArcadeReady);
}

void ArcadeCompleteUI::ShowStageComplete()
{
    // The level's part is hidden when the panel calls back, not before, so it stays in sight until
    // then.
    m_StageCompleteObj->Show(m_StageIndex, m_StageScore, {this, [this] { m_LevelCompleteObj->SetActive(false); }});
}

void ArcadeCompleteUI::OnClickHomeBtn()
{
    // Show had moved the store to the layer UpUI; it is moved on before the scene changes.
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UpDialog);
    GameManager::ShowInterstitial(AdPlacement::Interstitital::Complete);
    SceneController::Instance().LoadScene(GameScene::Home);
}

void ArcadeCompleteUI::OnClickNewGameBtn()
{
    // The planet and the entries were already put away by OnClickNextLevelBtn on the way to the
    // stage panel, so the content and the streak's timer are what remains.
    m_Content->SetActive(false);
    m_Entries->StopWinStreakTime();
    GameManager::ShowInterstitial(AdPlacement::Interstitital::Complete);
    EventManager::Instance().TriggerEvent(EventName::ArcadeReady);
}
