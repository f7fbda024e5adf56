#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WinningStreakActivityBtn);
