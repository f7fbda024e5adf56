#include "home/rules/RewardPropController.h"

void RewardPropController::ClearLevelHistory() {}
