/*
 * Checks that an exception nobody catches is logged as fatal before the process ends.
 */
#include "services/LocalCrashReporter.h"

#include "support/GlobalsTest.h"
#include "support/Services.h"

#include <stdexcept>

using CrashReporterDeathTest = GlobalsTest;

TEST_F(CrashReporterDeathTest, TheExceptionThatEndsTheGameIsReportedAsFatal)
{
    const ServiceLog log("crash_reports");
    Provide<CrashReporter>(std::make_unique<LocalCrashReporter>()).ReportUncaughtExceptionsAsFatal();
    // An exception that leaves a noexcept function ends in std::terminate. EXPECT_DEATH runs this
    // in a child process, so the parent can read the log afterwards.
    const auto crash = []() noexcept { std::rethrow_exception(std::make_exception_ptr(std::runtime_error("boom"))); };
    EXPECT_DEATH(crash(), "boom");

    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0]["exception"], Json("boom"));
    EXPECT_TRUE(log.Entries()[0]["fatal"].AsBool());
}
