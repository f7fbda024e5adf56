/*
 * Sorts a reward into a plain prop or a timed one and passes it to PlayerDataModule; a type that
 * is neither is dropped silently.
 */
#include "app/storage/RewardUtils.h"

#include "app/storage/PlayerDataModule.h"

void RewardUtils::AddProps(RewardType rewardType, int count, std::string_view type, std::string_view place,
                           bool isUpdateNum)
{
    const RewardInfo reward{rewardType, count};
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Relies on the order of RewardType: whatever stands between Coin and Rocket must have a plain
    // prop.
    if (rewardType >= RewardType::Coin && rewardType <= RewardType::Rocket)
        player.AddProp(reward.RewardType2PropType(), count, type, place, isUpdateNum);
    else if (reward.IsTimed() && rewardType != RewardType::DoubleLimit)
        player.AddProp(reward.RewardType2LimitPropType(), count, type, place, isUpdateNum);
}
