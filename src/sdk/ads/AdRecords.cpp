/*
 * Turns JSON answers about ads and ad errors into records, logging what cannot be read.
 */
#include "sdk/ads/AdRecords.h"

#include "engine/core/JsonRecord.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
std::string InterStrategy::ToString() const
{
    return Format("Logic: {0}, Size: {1}", logic, size);
}

std::string InterLogicConfig::ToString() const
{
    return Format("Day: {0}, Config: {1}", day, config ? config->ToString() : "");
}

ZorvAdError ZorvAdError::Unreadable()
{
    ZorvAdError error;
    error.message = "Unreadable answer";
    return error;
}

std::optional<ZorvAdInfo> DeserializeAdInfo(std::string_view json)
{
    std::optional<ZorvAdInfo> ad = FromJson<ZorvAdInfo>(json);
    // An ad without a unit id counts as unreadable too, even if its JSON parsed.
    if (ad && !ad->adUnitId.empty())
        return ad;
    ZorvLogger::LogError(Format("Unreadable ad: {0}", json));
    return std::nullopt;
}

ZorvAdError DeserializeAdError(std::string_view json)
{
    if (const std::optional<ZorvAdError> error = FromJson<ZorvAdError>(json))
        return *error;
    ZorvLogger::LogError(Format("Unreadable ad error: {0}", json));
    // Callers thus have an error to pass on in either case; its code stays 0.
    return ZorvAdError::Unreadable();
}
} // namespace Zorvane
