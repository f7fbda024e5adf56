/*
 * Supplies arguments for the video and reward prop dialogs, which take them by position, so their
 * order and types matter.
 */
#include "app/definitions/GameEnums.h"
#include "app/definitions/ResourceType.h"
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"

namespace
{
const DialogSamples Samples = {
    {UIPath::VideoPropDialog,
     [] {
         return AnyList{AnalyticPropCart::FailureVideoReward, PropType::Hammer};
     }},
    {UIPath::VideoPropDialog,
     [] {
         return AnyList{AnalyticPropCart::PairVideoReward, PropType::Bomb};
     },
     "egg"},
    {UIPath::RewardPropDialog,
     [] {
         return AnyList{PropType::Rocket, 1};
     }},
    {UIPath::RewardPropDialog,
     [] {
         // Kind and count alternate in one flat list: three of Undo, then two of Boost.
         return AnyList{PropType::Undo, 3, PropType::Boost, 2};
     },
     "two"},
};
} // namespace
