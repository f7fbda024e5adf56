/*
 * Arranges the level screen for tablets and makes room for a banner at the bottom. UpdateBottomAd
 * runs whenever a level is created and sets the heights outright from the constants, so repeated
 * calls do not add up. It shares PadBoardBottom with ApplyPadLayout, so both agree on where a
 * tablet's board ends when there is no banner.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/core/GameManager.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"

namespace
{
constexpr float BannerHeight = 150;
constexpr float PhoneBoardBottom = 260;

constexpr float PadBoardBottom = 150;
constexpr float PadBoardTop = -280;
constexpr float PadBottomUIY = -45;
constexpr float PadBottomUIScale = 0.8f;
// A tablet has no room for the game's icon, so the goal bar takes its place beside the coins, and the score's row and
// the offers come down between that and the board.
constexpr float PadScoreRowY = 74;
constexpr float PadOfferY = 86;
constexpr Vec2 PadCarnivalPosition{52, -8};

constexpr float PassScoreSpeed = 1.5f;

bool WillShowBanner()
{
    return !Zorvane::AdManager::IsRemovedAds() && Zorvane::FirebaseRemoteConfig::IsBannerEnabled() &&
           GameManager::CheckCanShowAD();
}
} // namespace

void ArcadeGameController::ApplyPadLayout()
{
    for (const Ref<Node>& area : {m_OfferRT, m_TargetRT, m_BoardRect, m_HammerCenterRT})
    {
        // Only the vertical offsets change; each area keeps its own left and right edges.
        area->SetOffsetMin({area->OffsetMin().x, PadBoardBottom});
        area->SetOffsetMax({area->OffsetMax().x, PadBoardTop});
    }
    for (Node* offer : m_OfferRT->Children())
        offer->SetAnchoredY(PadOfferY);
    m_ScoreRow->SetAnchoredY(PadScoreRowY);
    m_HammerTopRT->SetAnchoredY(PadBoardTop);
    m_BottomUI->SetScale(PadBottomUIScale);
    m_NumberCarnivalCollectAni->SetAnchoredPosition(PadCarnivalPosition);
    for (const Ref<Node>& node : m_PhoneOnlyObjs)
        node->SetActive(false);
    m_LevelTextPad->SetActive(true);
}

void ArcadeGameController::UpdateBottomAd()
{
    const bool isPad = GameManager::IsPad();
    const float bannerRoom = WillShowBanner() ? BannerHeight : 0;
    // On a phone the bottom UI sits at 0 and the board's lower offset is 260, or 150 and 410 with
    // a banner. On a tablet they are -45 and 150, or 105 and 300.
    m_BottomUI->SetAnchoredY(bannerRoom + (isPad ? PadBottomUIY : 0));
    m_BoardRect->SetOffsetMin({m_BoardRect->OffsetMin().x, bannerRoom + (isPad ? PadBoardBottom : PhoneBoardBottom)});

    m_ScoreSpeedObj->SetActive(!isPad && PlayerDataModule::Instance().TenPassIsGetPass());
    // The format drops trailing zeros, so 1.5 reads "x1.5" and a whole 2 would read "x2".
    m_SpeedText->SetText(Format("x{0:0.##}", PassScoreSpeed));
}
