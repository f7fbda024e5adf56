#pragma once

#include <string_view>

// The SDK's debug lines, which reach the game's log only while verbose logging is on.
class ZorvLogger
{
public:
    static constexpr auto SdkTag = "ZVLog";
    static constexpr auto KeyVerboseLoggingEnabled = "com.zorvane.verbose_logging_enabled";

    static void Log(std::string_view tag, std::string_view message);
    static void Log(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);

    static void SetVerboseLogging(bool enabled);
    static bool IsVerboseLoggingEnabled();
};
