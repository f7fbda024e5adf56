/*
 * Gives access to the shared screen state and stamps closing times for the frequency caps.
 */
#include "sdk/ads/AdsImpl.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"

namespace Zorvane
{
AdScreen& AdScreen::Instance()
{
    return Global<AdScreen>();
}

void AdScreen::NoteHidden(const std::string& placement)
{
    AdHiddenTime = Clock::UtcNow();
    // A nameless close starts only the global cap.
    if (!placement.empty())
        AdHiddenTimeDict[placement] = AdHiddenTime;
}
} // namespace Zorvane
