/*
 * Writes the SDK's lines to the game's log while the stored switch is 1. The tagged forms put
 * their tag into the message and pass it on to the plain forms, which add SdkTag: tag "A" with "b"
 * begins "[ZVLog] [A] b". The switch is read again for each line.
 */
#include "sdk/core/ZorvLogger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

void ZorvLogger::Log(std::string_view tag, std::string_view message)
{
    if (IsVerboseLoggingEnabled())
        Log(Format("[{0}] {1}", tag, message));
}

void ZorvLogger::Log(std::string_view message)
{
    if (IsVerboseLoggingEnabled())
        ::Log::Info(Format("[{0}] {1} ", SdkTag, message));
}

void ZorvLogger::LogError(std::string_view tag, std::string_view message)
{
    LogError(Format("[{0}] {1}", tag, message));
}

void ZorvLogger::LogError(std::string_view message)
{
    if (IsVerboseLoggingEnabled())
        ::Log::Error(Format("[{0}] {1} ", SdkTag, message));
}

void ZorvLogger::SetVerboseLogging(bool enabled)
{
    Store::SetInt(KeyVerboseLoggingEnabled, enabled ? 1 : 0);
}

bool ZorvLogger::IsVerboseLoggingEnabled()
{
    return Store::GetInt(KeyVerboseLoggingEnabled) == 1;
}
