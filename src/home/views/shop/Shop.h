#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class CountdownLabel;
struct ProductData;
struct RewardInfo;

// What the screens that sell and give things do alike.
namespace Shop
{
inline constexpr int VideoCoins = 35;

// Reports the tap and asks the store; nothing without a product.
void Buy(const ProductData* product);
// Spends the coins and grants the props. False, and nothing is spent, if the player has too few.
bool BuyWithCoins(PropType prop, int count, std::string_view place, bool isUpdateNum);
// Grants VideoCoins for a video.
void OfferVideoCoins(const Owner* owner, std::string_view placement);
// Shows a video for a reward. A player who is free of ads has earned it at once.
void EarnByVideo(const Owner* owner, std::string_view placement, const RewardInfo& reward, Action onEarned);

// On the device's clock. It is 0 only once the time has really come.
int64_t SecondsUntil(DateTime end);
// Counts down to `end`, and then says that it has finished.
void CountDownToFinish(CountdownLabel& label, DateTime end);
} // namespace Shop
