/*
 * Checks the scheme and bytes of an address before the platform's Launch sees it, and reports a
 * refusal and a failed launch alike.
 */
#include "services/Browser.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace
{
bool IsAllowed(const std::string& address)
{
    const std::string lower = Strings::ToLower(address);
    // Unsigned, so that UTF-8 bytes above 127 do not turn negative and count as controls.
    const bool hasControls = std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; });
    return !hasControls &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}
} // namespace

bool Browser::Open(const std::string& address)
{
    if (IsAllowed(address) && Launch(address))
        return true;
    Log::Warning("Cannot open " + address);
    return false;
}
