#pragma once

#include <algorithm>

namespace Zorvane
{
// Seconds to wait after so many failures in a row: 2, 4, 8 and so on, up to 2 to the power of `maxExponent`.
constexpr float RetryDelay(int failures, int maxExponent = 6)
{
    return static_cast<float>(1 << std::clamp(failures, 0, maxExponent));
}
} // namespace Zorvane
