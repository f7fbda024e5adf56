/*
 * Shows how the carnival stands, lists its levels as rows cloned from a template, and offers play
 * and help. OnShow reads the standing once and passes its level on to the rows and to the scroll
 * position, so the rows must exist before the list is scrolled. A row calls back into the panel to
 * open the reward bubble, and scrolling the list hides that bubble. The introduction lies in a
 * pane of the same panel, so the close button has to decide which of the two it puts away.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalPanel.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/collection_offers/views/carnival/CarnivalBar.h"
#include "events/collection_offers/views/carnival/LuckyDigit.h"
#include "events/collection_offers/views/carnival/NumberCarnivalAwardItem.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogUI.h"
#include "events/collection_offers/views/carnival/NumberCarnivalRewardMessage.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

#include <algorithm>

REGISTER_COMPONENT(NumberCarnivalPanel);

namespace
{
constexpr float PadScale = 0.9f;
constexpr float ItemHeight = 268;

bool IsAtHome()
{
    return SceneController::Instance().CurrentScene() == GameScene::Home;
}
} // namespace

void NumberCarnivalPanel::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_HelpBtn, m_PlayBtn, m_Bar, m_List, m_AwardItem, m_RewardMessage, m_Pane, m_DialogUI);
}

void NumberCarnivalPanel::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnBtnCloseClick(); });
    m_HelpBtn->AddListener(this, [this] { OnBtnHelpClick(); });
    for (const Ref<ButtonTouchEffect>& button : m_PlayBtn)
        button->AddListener(this, [this] { OnBtnPlayClick(); });
    // The bubble is placed at a world position and doesn't follow its row, so it goes as soon as
    // the list moves.
    m_List->m_Scrolled.Connect(this, [this](Vec2) { m_RewardMessage->Hide(); });

    if (GameManager::IsPad())
        m_Content->SetScale(PadScale);
    // Paired with the true sent from OnDestroy; a change to one needs the same change to the
    // other.
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, false);
}

void NumberCarnivalPanel::OnDestroy()
{
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true);
}

void NumberCarnivalPanel::OnShow(const AnyList&)
{
    const auto standing = NumberCarnivalDialogData::Current();
    m_Bar->Show(standing);
    CreateRows(standing.CurLevel);
    ScrollToLevel(standing.CurLevel);
    // At home, a player still on level 1 gets the introduction unasked. This path leaves
    // m_ClickHelp false.
    if (IsAtHome() && standing.CurLevel == 1)
        ShowDialogUI();
}

void NumberCarnivalPanel::CreateRows(int curLevel)
{
    const NumberCarnivalAwardItem::ShowRewardAction explain{
        this, [this](const NumberCarnivalData& data, Vec2 position) { ShowRewardMessage(data, position); }};
    // Rows are appended in the order of the config's array and nothing here removes older ones, so
    // this is meant to run once for a panel.
    for (const NumberCarnivalData& data : NumberCarnivalConfig::NumberCarnivalDataArr())
    {
        NumberCarnivalAwardItem& row = Clone(*m_AwardItem, &m_List->Content());
        row.SetName(Format("Item_{0}", data.Level));
        row.SetActive(true);
        row.SetData(data, curLevel, explain);
    }
}

// The level after it stands at the top, as far as the list reaches.
void NumberCarnivalPanel::ScrollToLevel(int level)
{
    Node& rows = m_List->Content();
    // The rows have only just been cloned, so the layout is rebuilt now; otherwise the height read
    // below would not yet count them.
    Layout::RebuildNow(rows);
    // With the last level on top, MaxLevel - level - 1 rows stand above level + 1. If MaxLevel
    // were 10, level 3 would have levels 10 to 5 above level 4: 6 * 268 = 1608. At the last level
    // this gives -268, which the outer max turns into 0, as it does when the content is shorter
    // than the list.
    const float offset = static_cast<float>(NumberCarnivalConfig::MaxLevel - level - 1) * ItemHeight;
    rows.SetAnchoredY(std::max(std::min(offset, rows.Height() - m_List->Height()), 0.0f));
}

Sprite NumberCarnivalPanel::GetNumSprite()
{
    return LuckyDigit::CurrentSprite();
}

void NumberCarnivalPanel::ShowRewardMessage(const NumberCarnivalData& data, Vec2 worldPosition)
{
    m_RewardMessage->Show(data, worldPosition);
}

void NumberCarnivalPanel::ShowDialogUI()
{
    m_Pane->SetActive(true);
    m_DialogUI->OnShow(NumberCarnivalDialogData::Current());
}

void NumberCarnivalPanel::OnBtnHelpClick()
{
    m_ClickHelp = true;
    ShowDialogUI();
}

void NumberCarnivalPanel::OnBtnCloseClick()
{
    // After a help click the first close only hides the pane, and the exchange clears the flag so
    // that the next one closes the panel. An introduction that opened by itself has no flag set,
    // so there a single close ends the whole panel.
    if (std::exchange(m_ClickHelp, false))
        m_Pane->SetActive(false);
    else
        CloseSelf();
}

void NumberCarnivalPanel::OnBtnPlayClick()
{
    // Away from home no scene is loaded, and the button merely closes the panel. At home the
    // ten-rush mode is switched off before the arcade scene loads.
    if (IsAtHome())
    {
        TournamentController::Instance().SetIsInTenRushMode(false);
        SceneController::Instance().LoadScene(GameScene::ArcadeGame);
    }
    CloseSelf();
}
