/*
 * Spells the two labels that go with a change of stock. They are plain C strings, so == between
 * two of them compares addresses; compare through std::string_view, as GameServiceIds::SourceEvent
 * does.
 */
#pragma once

// How stock came or went: the `type` of a grant or a spending.
namespace ResourceType
{
inline constexpr auto Reward = "Reward";
inline constexpr auto IAP = "IAP";
// GameServiceIds::SourceEvent counts this type for props only; for coins it returns nothing.
inline constexpr auto Coin = "Coin";
// SourceEvent has no counter for this type or the ones below it.
inline constexpr auto Spend = "Spend";
inline constexpr auto Video = "Video";
inline constexpr auto ShopGift = "ShopGift";
inline constexpr auto VideoCatGift = "VideoCatGift";
inline constexpr auto ADFreePrivilege = "ADFreePrivilege";
inline constexpr auto NewbieTask = "NewbieTask";
inline constexpr auto NewbieBox = "NewbieBox";
inline constexpr auto Dizi = "Dizi";
inline constexpr auto Cheat = "Cheat";
} // namespace ResourceType

// Which feature gave it: the `place` of a grant.
namespace AnalyticPropCart
{
// IAP, ShopGift, NewbieTask, NewbieBox and Dizi are spelled the same in both namespaces, so a type
// passed as a place still compiles and may go unnoticed.
inline constexpr auto IAP = "IAP";
inline constexpr auto VideoReward = "VideoReward";
inline constexpr auto FailureVideoReward = "FailureVideoReward";
inline constexpr auto CoinShopVideoReward = "CoinShopVideoReward";
inline constexpr auto PairVideoReward = "PairVideoReward";
inline constexpr auto DailyReward = "DailyReward";
inline constexpr auto DailyVideoReward = "DailyVideoReward";
inline constexpr auto TenPass = "TenPass";
inline constexpr auto CoinShop = "CoinShop";
inline constexpr auto Shop = "Shop";
inline constexpr auto ShopGift = "ShopGift";
inline constexpr auto PropBtn = "PropBtn";
inline constexpr auto Complete = "Complete";
inline constexpr auto CompleteVideo = "CompleteVideo";
inline constexpr auto TenRush = "TenRush";
inline constexpr auto NumberCarnival = "NumberCarnival";
inline constexpr auto EndlessTreasure = "EndlessTreasure";
inline constexpr auto WinningStreak = "WinningStreak";
inline constexpr auto NewbieTask = "NewbieTask";
inline constexpr auto NewbieBox = "NewbieBox";
inline constexpr auto Dizi = "Dizi";
} // namespace AnalyticPropCart
