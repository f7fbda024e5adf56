#include "sdk/core/StatusManager.h"

#include "engine/core/Device.h"

namespace Zorvane
{
std::string StatusManager::GetCountry()
{
    return Device::Country();
}
} // namespace Zorvane
