#include "sdk/core/AnalyticsManager.h"

namespace Zorvane
{
void AnalyticsManager::SendEvent(std::string_view, std::initializer_list<NamedValue>) {}

void AnalyticsManager::EarnVirtualCurrency(std::string_view, int, std::string_view, std::string_view) {}

void AnalyticsManager::SpendVirtualCurrency(std::string_view, int, std::string_view, std::string_view) {}
} // namespace Zorvane
