#include "app/definitions/StorageKeys.h"
#include "app/definitions/UIPath.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "drive/DialogSamples.h"

namespace
{
// The rewards of the first rungs, left behind by a climb that is over.
AnyList Leftovers(const std::vector<int>& rungs)
{
    PlayerPrefsUtil::SetIntList(GameDefine::LastUnclaimedRewardsIds, rungs);
    return {};
}

const DialogSamples Samples = {
    {UIPath::WinningStreakRewardClaimDialog,
     [] {
         return Leftovers({0, 1, 2});
     }},
    {UIPath::WinningStreakRewardClaimDialog, [] { return Leftovers({3}); }, "one"},
};
} // namespace
