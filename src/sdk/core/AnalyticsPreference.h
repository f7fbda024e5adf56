#pragma once

#include <string_view>

namespace Zorvane
{
// How often each event has gone to the analytics service, over the install.
class AnalyticsPreference
{
public:
    static int GetEventCount(std::string_view eventName);
    // Counts one more.
    static void SetEventCount(std::string_view eventName);
};
} // namespace Zorvane
