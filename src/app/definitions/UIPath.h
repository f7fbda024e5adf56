/*
 * Gives compile-time names to the layout paths of dialogs and panels, so that a misspelt name
 * fails to compile instead of failing when the layout is opened. Each constant points to a string
 * literal, which lives as long as the program, so the pointer can be kept without copying the
 * text. The constant's name equals the last segment of its path, and the part before it is either
 * Prefab/Dialog or Prefab/Panel. The compiler does not check the path itself, so a layout that is
 * renamed or moved needs its string changed here too.
 */
#pragma once

// The layouts by which dialogs and panels are opened.
namespace UIPath
{
// Dialogs
inline constexpr auto ADFreePrivilegeDialog = "Prefab/Dialog/ADFreePrivilegeDialog";
// With inline, all the source files that include this header share one definition. The type
// deduced by auto is a pointer to const char, so == between two such values compares addresses; to
// compare the text, turn one side into a std::string_view.
inline constexpr auto ADFreePrivilegeSuccessDialog = "Prefab/Dialog/ADFreePrivilegeSuccessDialog";
// Both groups are sorted by name. A new entry put in its alphabetical place makes a duplicate easy
// to spot.
inline constexpr auto BoostGuideDialog = "Prefab/Dialog/BoostGuideDialog";
inline constexpr auto BundlePurchaseSuccessDialog = "Prefab/Dialog/BundlePurchaseSuccessDialog";
inline constexpr auto CantUseHintDialog = "Prefab/Dialog/CantUseHintDialog";
inline constexpr auto CoinShopDialog = "Prefab/Dialog/CoinShopDialog";
inline constexpr auto ConfirmNewGameDialog = "Prefab/Dialog/ConfirmNewGameDialog";
inline constexpr auto DailySignInDialog = "Prefab/Dialog/DailySignInDialog";
inline constexpr auto DailySignInRewardDialog = "Prefab/Dialog/DailySignInRewardDialog";
inline constexpr auto DiziDialog = "Prefab/Dialog/DiziDialog";
inline constexpr auto EndlessTreasureDialog = "Prefab/Dialog/EndlessTreasureDialog";
inline constexpr auto EnterNameDialog = "Prefab/Dialog/EnterNameDialog";
inline constexpr auto FreeCoinsDialog = "Prefab/Dialog/FreeCoinsDialog";
inline constexpr auto FreeLimitedTimeBoostDialog = "Prefab/Dialog/FreeLimitedTimeBoostDialog";
inline constexpr auto GameCheatDialog = "Prefab/Dialog/GameCheatDialog";
inline constexpr auto GameplayInstructionsDialog = "Prefab/Dialog/GameplayInstructionsDialog";
inline constexpr auto GuideDialog = "Prefab/Dialog/GuideDialog";
inline constexpr auto HeroRulesDialog = "Prefab/Dialog/HeroRulesDialog";
inline constexpr auto LanguageDialog = "Prefab/Dialog/LanguageDialog";
// Named a panel, yet its path lies in the dialog folder and it is listed with the dialogs. The
// folder therefore cannot be worked out from the suffix of a name.
inline constexpr auto MessagePanel = "Prefab/Dialog/MessagePanel";
inline constexpr auto MidNightPartyDialog = "Prefab/Dialog/MidNightPartyDialog";
inline constexpr auto ModeSelectDialog = "Prefab/Dialog/ModeSelectDialog";
inline constexpr auto NewbieDialog = "Prefab/Dialog/NewbieDialog";
inline constexpr auto NumberCarnivalDialog = "Prefab/Dialog/NumberCarnivalDialog";
inline constexpr auto NumberCarnivalLoseDialog = "Prefab/Dialog/NumberCarnivalLoseDialog";
inline constexpr auto PauseDialog = "Prefab/Dialog/PauseDialog";
inline constexpr auto PlayerPhotoSelectDialog = "Prefab/Dialog/PlayerPhotoSelectDialog";
inline constexpr auto ProbabilityDialog = "Prefab/Dialog/ProbabilityDialog";
inline constexpr auto PurchaseSuccessDialog = "Prefab/Dialog/PurchaseSuccessDialog";
inline constexpr auto RateDialog = "Prefab/Dialog/RateDialog";
inline constexpr auto RemoveAdsNoticeDialog = "Prefab/Dialog/RemoveAdsNoticeDialog";
inline constexpr auto RewardPropDialog = "Prefab/Dialog/RewardPropDialog";
inline constexpr auto SaleOfferDialog = "Prefab/Dialog/SaleOfferDialog";
inline constexpr auto SettingDialog = "Prefab/Dialog/SettingDialog";
inline constexpr auto ShopFreeRewardDialog = "Prefab/Dialog/ShopFreeRewardDialog";
inline constexpr auto SubscriptionSuccessDialog = "Prefab/Dialog/SubscriptionSuccessDialog";
inline constexpr auto TenPassSaleDialog = "Prefab/Dialog/TenPassSaleDialog";
inline constexpr auto TenPassStartDialog = "Prefab/Dialog/TenPassStartDialog";
inline constexpr auto TenPassSuccessDialog = "Prefab/Dialog/TenPassSuccessDialog";
inline constexpr auto TenRushEndDialog = "Prefab/Dialog/TenRushEndDialog";
inline constexpr auto TenRushLeaderBoardDialog = "Prefab/Dialog/TenRushLeaderBoardDialog";
inline constexpr auto TenRushRulesDialog = "Prefab/Dialog/TenRushRulesDialog";
inline constexpr auto TenRushStartDialog = "Prefab/Dialog/TenRushStartDialog";
inline constexpr auto VideoCatGiftDialog = "Prefab/Dialog/VideoCatGiftDialog";
inline constexpr auto VideoPropDialog = "Prefab/Dialog/VideoPropDialog";
inline constexpr auto VolunteerTranslateDialog = "Prefab/Dialog/VolunteerTranslateDialog";
inline constexpr auto WinningStreakDialog = "Prefab/Dialog/WinningStreakDialog";
// A path of its own beside WinningStreakDialog, so the constant that is passed decides which of
// the two layouts is meant.
inline constexpr auto WinningStreakDialogDebug = "Prefab/Dialog/WinningStreakDialogDebug";
inline constexpr auto WinningStreakRewardClaimDialog = "Prefab/Dialog/WinningStreakRewardClaimDialog";
inline constexpr auto ZCheatDialog = "Prefab/Dialog/ZCheatDialog";

// Panels
inline constexpr auto LevelExplorePanel = "Prefab/Panel/LevelExplorePanel";
// Shares its stem with NumberCarnivalDialog, but both the folder and the suffix differ.
inline constexpr auto NumberCarnivalPanel = "Prefab/Panel/NumberCarnivalPanel";
inline constexpr auto ShopPanel = "Prefab/Panel/ShopPanel";
inline constexpr auto SubscriptionPanel = "Prefab/Panel/SubscriptionPanel";
inline constexpr auto TenPassPanel = "Prefab/Panel/TenPassPanel";
} // namespace UIPath
