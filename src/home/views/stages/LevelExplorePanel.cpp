/*
 * Shows the stages in a scrolling list whose cells are filled on demand through RefreshItem. The
 * list index and the stage number run in opposite directions, so the colours are worked out from
 * the stage. The shop state is switched off on creation and back on at destruction, so the two
 * events must stay paired.
 */
#include "home/views/stages/LevelExplorePanel.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CircularScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/views/stages/ExploreItem.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(LevelExplorePanel);

using Zorvane::AnalyticsManager;

void LevelExplorePanel::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_BackBtn, m_ScrollRect, m_TitleText, BgColorList, TitleColorList);
}

void LevelExplorePanel::OnCreate()
{
    m_BackBtn->AddListener(this, [this] { CloseSelf(); });
    const bool isNormal = PlayerDataModule::Instance().CurrentGameMode() == GameMode::Normal;
    m_TitleText->SetTerm(isNormal ? LanguageKey::mode_normal : LanguageKey::mode_hero);
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, false);
    AnalyticsManager::SendEvent(AnalyticsEvents::Show_Explore_Panel);
}

void LevelExplorePanel::OnShow(const AnyList& /*parameters*/)
{
    // The callback is handed over before ShowList, which needs it to fill the cells.
    m_ScrollRect->Init(this, [this](Node& cell, int index) { RefreshItem(cell, index); });
    // 40 cells, with index 39, the first stage, as the second argument.
    m_ScrollRect->ShowList(ExploreItem::StageCount, ExploreItem::StageCount - 1);
}

void LevelExplorePanel::OnDestroy()
{
    // The event manager may already be gone when the game shuts down.
    if (EventManager::CheckInstance())
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true);
}

void LevelExplorePanel::RefreshItem(Node& cell, int index) const
{
    // Index 39 gives 0, the first colour, and index 38 gives 1. The title list is read at the same
    // place, so it needs at least as many colours as the other.
    const size_t color = (ExploreItem::StageCount - 1 - index) % BgColorList.size();
    cell.GetComponent<ExploreItem>()->Show(index, BgColorList[color], TitleColorList[color]);
}
