#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace Zorvane
{
class ValueMap;
}

// What every video button does.
namespace RewardedVideo
{
// Shows a video, or a toast that there is none. `onWatched` runs if it is watched to the end while `owner` lives.
void Offer(const Owner* owner, std::string_view placement, const Zorvane::ValueMap& rewardList, Action onWatched);
} // namespace RewardedVideo
