#pragma once

#include "engine/core/Global.h"

#include <string_view>

// Collects what went wrong on players' devices: `Provided<CrashReporter>().LogException("...")`.
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;

    // A failure that the game has survived.
    virtual void LogException(std::string_view message) = 0;
    // From now on an exception that ends the game is reported too.
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
};
