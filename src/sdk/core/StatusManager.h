#pragma once

#include <string>

namespace Zorvane
{
// The SDK's counters, and what it knows of the device.
class StatusManager
{
public:
    // The country of the device's locale, such as "BR".
    static std::string GetCountry();
};
} // namespace Zorvane
