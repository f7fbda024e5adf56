/*
 * Draws one leaderboard row and keeps the player's own row in step with profile changes. RefreshUI
 * overwrites the whole item, including the flag that marks it as the player's, so one item can
 * serve different rows in turn. The photo event reaches the items that registered, and that flag
 * decides which of them reacts.
 */
#include "events/streak_pass_rush/views/rush/TenRushScoreItem.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/common/AssetManager.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

REGISTER_COMPONENT(TenRushScoreItem);

void TenRushScoreItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TxtPlayerRank, m_TxtPlayerName, m_TxtPlayerScore, m_ImgPlayerPhoto, m_ImgBg);
    BIND(fields, m_ColorPlayerBg, m_ColorSelfBg, m_PodiumColors);
}

void TenRushScoreItem::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::RefreshLocalPlayerPhoto, this,
                                           &TenRushScoreItem::RefreshLocalPlayerPhoto);
}

void TenRushScoreItem::RefreshUI(const LeadBoardData& leadBoardData)
{
    m_IsCurrentPlayer = leadBoardData.isCurrentPlayer;
    m_ImgBg->SetColor(m_IsCurrentPlayer ? m_ColorSelfBg : m_ColorPlayerBg);
    ShowRank(leadBoardData.rank);
    ShowScore(leadBoardData.score);
    ShowProfile(leadBoardData);
}

void TenRushScoreItem::ShowRank(int rank)
{
    // The number of colours sets how far the podium goes. With three of them, rank 3 takes entry
    // 2, while rank 4 and a rank of 0 are drawn in white.
    const bool isOnPodium = rank >= 1 && rank <= std::ssize(m_PodiumColors);
    m_TxtPlayerRank->SetText(Format("{0}.", rank));
    m_TxtPlayerRank->SetColor(isOnPodium ? m_PodiumColors[rank - 1] : Color::FromRgb(0xFFFFFF));
}

void TenRushScoreItem::ShowScore(int score)
{
    m_TxtPlayerScore->SetNumber(score);
}

void TenRushScoreItem::ShowProfile(const LeadBoardData& leadBoardData)
{
    m_TxtPlayerName->SetText(leadBoardData.name);
    m_ImgPlayerPhoto->SetSprite(AssetManager::Instance().GetPlayerPhotoSprite(leadBoardData.photo));
}

void TenRushScoreItem::RefreshLocalPlayerPhoto()
{
    // Other rows must ignore the event, or they would take on the player's name and photo. Rank
    // and score stay as they were.
    if (m_IsCurrentPlayer)
        ShowProfile(TournamentController::Instance().TenRushSelf());
}
