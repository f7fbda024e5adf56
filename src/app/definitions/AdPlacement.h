/*
 * Names the places for video and interstitial ads as string constants, in one namespace for each
 * kind. Both kinds are plain const char pointers, so the compiler accepts one where the other is
 * meant; the namespace written at the call is what shows the difference.
 */
#pragma once

// Where a rewarded video is offered.
namespace AdPlacement::Reward
{
inline constexpr auto FreeCoin = "FreeCoin";
inline constexpr auto CoinShop = "CoinShop";
inline constexpr auto BonusProp = "BonusProp";
inline constexpr auto ShopGetProp = "ShopGetProp";
inline constexpr auto DailyBonus = "DailyBonus";
inline constexpr auto Revive = "Revive";
inline constexpr auto Boost_EnterGame = "Boost_EnterGame";
inline constexpr auto ShopFreeGiftDouble = "ShopFreeGiftDouble";
inline constexpr auto ShopStarGift = "ShopStarGift";
// The number is part of the key, so the three are separate placements.
inline constexpr auto CatGift_1 = "CatGift_1";
inline constexpr auto CatGift_2 = "CatGift_2";
inline constexpr auto CatGift_3 = "CatGift_3";
inline constexpr auto Online = "Online";
} // namespace AdPlacement::Reward

// Where an interstitial is shown.
namespace AdPlacement::Interstitital
{
// Compare such a key by content, as == on two of these pointers compares addresses.
inline constexpr auto Level_Restart = "Level_Restart";
inline constexpr auto Complete = "Complete";
inline constexpr auto Level_Start = "Level_Start";
inline constexpr auto Stage_Up = "Stage_Up";
inline constexpr auto Ten_Pass = "Ten_Pass";
inline constexpr auto Level_Fail = "Level_Fail";
inline constexpr auto Egg_Close = "Egg_Close";
inline constexpr auto Cat_Close = "Cat_Close";
inline constexpr auto App_Open = "App_Open";
} // namespace AdPlacement::Interstitital
