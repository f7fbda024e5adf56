/*
 * Opens the address through SDL or records it, but tests the failure setting first, so a failed
 * launch is never recorded.
 */
#include "services/LocalBrowser.h"

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

#include <SDL_misc.h>

bool LocalBrowser::Launch(const std::string& address)
{
    if (Settings::Flag("browser.fails"))
        return false;
    if (!Clock::IsVirtual())
        return SDL_OpenURL(address.c_str()) == 0;
    m_Recorded.push_back(address);
    return true;
}
