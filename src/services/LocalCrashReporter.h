/*
 * Writes through the shared service behaviour, so fatal reports too are dropped unless the service
 * works.
 */
#pragma once

#include "services/CrashReporter.h"
#include "services/ServiceBehaviour.h"

#include <exception>

// Writes the reports to logs/crash_reports.jsonl.
class LocalCrashReporter : public CrashReporter
{
public:
    ~LocalCrashReporter() override;

    void LogException(std::string_view message) override;
    void ReportUncaughtExceptionsAsFatal() override;

private:
    [[noreturn]] static void OnTerminate();

    ServiceBehaviour m_Behaviour{"crash_reports"};
    // Null until the terminate handler is replaced; the destructor then puts it back.
    std::terminate_handler m_FormerHandler = nullptr;
};
