/*
 * Logs reported exceptions and the uncaught one that ends the process. Once installed, the
 * process-wide terminate handler finds the reporter through its global slot, records the failure
 * and hands over to the handler it displaced.
 */
#include "services/LocalCrashReporter.h"

#include <cstdlib>

namespace
{
std::string DescribeCurrentException()
{
    try
    {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
        return "terminated without an exception";
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "an exception of an unknown type";
    }
}
} // namespace

LocalCrashReporter::~LocalCrashReporter()
{
    if (m_FormerHandler)
        std::set_terminate(m_FormerHandler);
}

void LocalCrashReporter::LogException(std::string_view message)
{
    m_Behaviour.Record(Json::Object({{"exception", message}, {"fatal", false}}));
}

void LocalCrashReporter::ReportUncaughtExceptionsAsFatal()
{
    // A repeated call must not install again, or OnTerminate would be saved as its own former
    // handler.
    if (!m_FormerHandler)
        m_FormerHandler = std::set_terminate(&OnTerminate);
}

void LocalCrashReporter::OnTerminate()
{
    if (const auto* reporter = dynamic_cast<LocalCrashReporter*>(Globals::Slot<CrashReporter>))
    {
        // Restored first, so that a failure while recording ends in the former handler and does
        // not come back here.
        std::set_terminate(reporter->m_FormerHandler);
        reporter->m_Behaviour.Record(Json::Object({{"exception", DescribeCurrentException()}, {"fatal", true}}));
        reporter->m_FormerHandler();
    }
    std::abort();
}
