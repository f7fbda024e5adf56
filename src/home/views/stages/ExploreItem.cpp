/*
 * Turns a place in the scrolling list into a stage card and handles the taps on it. Show works out
 * the stage and its lock first, and the drawing of the planet and the goals, as well as both click
 * handlers, then rely on those two values. Choosing an open stage stores it as the current one,
 * announces the change and closes the panel that holds the cards.
 */
#include "home/views/stages/ExploreItem.h"

#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/goals/ExploreTargetItem.h"
#include "puzzle/levels/LevelTables.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ExploreItem);

using Zorvane::AnalyticsManager;

namespace
{
constexpr float CardHeight = 360;
constexpr float WaitingCardHeight = 400;
constexpr Color LockedPlanetTint = Color::FromRgb(0xA296CC);
constexpr Color TravelledColor = Color::FromRgb(0xFFE27A);
constexpr Color AheadColor = Color::FromRgb(0xA68CF0);

bool IsLocked(int stage)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Hero asks about the stage itself. Otherwise all stages up to and including the unlocked
    // index are open: with index 4, stage 4 is open and stage 5 is locked.
    return player.CurrentGameMode() == GameMode::Hero ? !player.IsHeroStageUnlocked(stage)
                                                      : player.UnlockedStageIndex() < stage;
}
} // namespace

void ExploreItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_LevelIdText, m_ScoreText, m_UnlockText, m_BgImage, m_TitleImage, m_BgMask, m_titleMask,
         m_GoalTransform, m_GoalItem, m_Btn, m_GameplayInstructionsBtn);
    BIND(fields, m_Planet, m_PlanetSprites, m_Trail, m_ClearedObj, m_CurrentObjs);
}

void ExploreItem::OnCreate()
{
    m_Btn->AddListener(this, [this] { OnClickBtn(); });
    m_GameplayInstructionsBtn->AddListener(this, [this] { OnClickGameplayInstructionsBtn(); });
}

void ExploreItem::Show(int id, Color bgColor, Color titleColor)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The list runs backwards: id 0 gives stage 39 and id 39 gives stage 0. Both fields must be
    // set before ShowPlanet and ShowGoals, which read them.
    stageId = StageCount - 1 - id;
    isLocked = IsLocked(stageId);
    SetActive(true);

    m_LevelIdText->SetTerm(LanguageKey::stage_1, stageId + 1);
    m_ScoreText->SetText(isLocked ? "   ?" : Strings::ToString(player.BestScore(stageId)));
    m_BgImage->SetColor(bgColor);
    m_TitleImage->SetColor(titleColor);
    m_BgMask->SetActive(isLocked);
    m_titleMask->SetActive(isLocked);
    m_GameplayInstructionsBtn->SetActive(!isLocked);

    const bool waitsForNormal = player.IsShowStageText(stageId);
    m_UnlockText->SetTerm(LanguageKey::unlock_normal_stage, stageId + 1);
    m_UnlockText->SetActive(waitsForNormal);
    // The card grows from 360 to 400 to make room for the unlock text.
    SetHeight(waitsForNormal ? WaitingCardHeight : CardHeight);

    ShowPlanet();
    ShowGoals();
}

void ExploreItem::ShowPlanet()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The remainder repeats the pictures, and needs at least one of them in the list.
    m_Planet->SetSprite(m_PlanetSprites[stageId % m_PlanetSprites.size()]);
    m_Planet->SetColor(isLocked ? LockedPlanetTint : Colors::White);
    m_ClearedObj->SetActive(stageId < player.UnlockedStageIndex());
    for (const Ref<Node>& mark : m_CurrentObjs)
        mark->SetActive(stageId == player.CurrentStageIndex());

    // Stage 39 is the last, so no trail leaves it. The others take their colour from the lock of
    // the stage above, and odd stages mirror the picture so that the path bends the other way.
    m_Trail->SetActive(stageId < StageCount - 1);
    m_Trail->SetColor(IsLocked(stageId + 1) ? AheadColor : TravelledColor);
    m_Trail->SetScale({stageId % 2 == 0 ? 1.0f : -1.0f, 1});
}

void ExploreItem::ShowGoals()
{
    // A card can be shown again for another stage, so the old goals go first or the new ones would
    // pile up behind them.
    ExtensionMethod::ClearTransformChild(m_GoalTransform, true);
    const ArcadeStage& stage = PlayerDataModule::Instance().GetArcadeStage(stageId);
    for (const GoalType goal : stage.goalList)
    {
        ExploreTargetItem& item = Clone(*m_GoalItem, m_GoalTransform);
        item.Show(goal);
        item.SetActive(true);
    }
}

void ExploreItem::OnClickBtn()
{
    if (isLocked)
        return;
    // Stored before the event goes out, so that a listener that reads the current stage gets the
    // new one.
    PlayerDataModule::Instance().SetCurrentStageIndex(stageId);
    EventManager::Instance().TriggerEvent(EventName::UI_STAGE_CHANGE);
    UIManager::Instance().CloseUI(UIPath::LevelExplorePanel);
    // The stage sent here counts from 0, while the card's label counts from 1.
    AnalyticsManager::SendEvent(AnalyticsEvents::Stage_Select, Strings::ToString(stageId));
}

void ExploreItem::OnClickGameplayInstructionsBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Stage_Instructions);
    UIManager::Instance().ShowUI(UIPath::GameplayInstructionsDialog,
                                 {PlayerDataModule::Instance().GetArcadeStage(stageId).goalList});
}
