#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

// The application object of the boot scene. What the rules call is static, so they also run without one.
class GameManager : public Component
{
public:
    // Saves to the cloud after `delay` seconds, in place of any save that is still waiting.
    static void DelaySaveGame(float delay);

    // Whole days since the first start; -1 if that was not recorded.
    static int ActiveDay();
    // Local time; now if it was not recorded.
    static DateTime GetFirstOpenTime();
};
