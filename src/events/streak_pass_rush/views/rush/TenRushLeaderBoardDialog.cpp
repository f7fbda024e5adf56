/*
 * Fills the leaderboard screen anew on each show: the player's own card first, then the scrolling
 * list, then a ring of the bell. The rows and the card read their data from TournamentController,
 * and nothing is cached here. The list is asked for by index, so InitItem looks up a row at the
 * moment its item needs filling. While the screen lives, a photo event redraws the card only; the
 * list items listen for that event themselves.
 */
#include "events/streak_pass_rush/views/rush/TenRushLeaderBoardDialog.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CircularScrollRect.h"
#include "app/ui/UIManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushPlayerView.h"
#include "events/streak_pass_rush/views/rush/TenRushScoreItem.h"

REGISTER_COMPONENT(TenRushLeaderBoardDialog);

namespace
{
void InitItem(Node& itemObj, int index)
{
    // Without data for this index the item is left untouched and keeps what it last displayed.
    if (const LeadBoardData* row = TournamentController::Instance().TenRushRankData(index))
        itemObj.GetComponent<TenRushScoreItem>()->RefreshUI(*row);
}

void OpenProfile()
{
    AudioManager::Instance().PlayAudioEffect("click");
    UIManager::Instance().ShowUI(UIPath::PlayerPhotoSelectDialog);
}
} // namespace

void TenRushLeaderBoardDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_BtnBell, m_BtnPhoto, m_BtnBack, m_Header, m_Bell, m_CircularScrollRect);
}

void TenRushLeaderBoardDialog::OnCreate()
{
    m_BtnBack->AddListener(this, [this] { CloseSelf(); });
    m_BtnBell->OnClick(this, [this] { ShakeBell(); });
    m_BtnPhoto->OnClick(this, OpenProfile);
    EventManager::Instance().RegisterEvent(EventName::RefreshLocalPlayerPhoto, this,
                                           &TenRushLeaderBoardDialog::RefreshLocalPlayerPhoto);
}

void TenRushLeaderBoardDialog::OnShow(const AnyList&)
{
    ShowHeader();
    InitLeaderBoard();
    ShakeBell();
}

void TenRushLeaderBoardDialog::ShowHeader()
{
    const LeadBoardData& self = TournamentController::Instance().TenRushSelf();
    // An empty name stands for a player with no entry yet, and the null row makes the card hide
    // itself.
    m_Header->Show(self.name.empty() ? nullptr : &self);
}

void TenRushLeaderBoardDialog::RefreshLocalPlayerPhoto()
{
    ShowHeader();
}

void TenRushLeaderBoardDialog::InitLeaderBoard()
{
    m_CircularScrollRect->Init(this, InitItem);
    m_CircularScrollRect->ShowList(static_cast<int>(TournamentController::Instance().TenRushLeadBoard().size()));
}

void TenRushLeaderBoardDialog::ShakeBell()
{
    // Clearing first lets a quick second tap restart the ring from its beginning.
    m_Bell->ClearTracks();
    m_Bell->Play("animation");
    m_Bell->QueueLoop("idle");
    AudioManager::Instance().PlayAudioEffect("bell");
}
