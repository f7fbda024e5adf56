/*
 * Every message passes through Write, which remembers the line and hands it to Emit for stderr and
 * the file, as far as Open has switched them on. Content errors are also kept in a list of their
 * own, which filters out repeats until it is taken. All of this lives in one shared LogState.
 */
#include "engine/core/Log.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace
{
constexpr size_t MaxFileBytes = 1 << 20;
constexpr size_t RememberedLines = 1000;

struct LogState
{
    std::string m_Path;
    bool m_UsesStderr = false;
    std::deque<std::string> m_Recent;
    std::vector<std::string> m_ContentErrors;
};

// Only the file gets a time, taken when the line is emitted and not when it was logged.
void Emit(const LogState& log, const std::string& line)
{
    if (log.m_UsesStderr)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (!log.m_Path.empty())
        Files::AppendBounded(log.m_Path, Format("{0:yyyy-MM-dd HH:mm:ss.fff} {1}\n", Clock::Now(), line), MaxFileBytes);
}

void Write(std::string_view level, std::string_view message)
{
    LogState& log = Global<LogState>();
    // Dropping the oldest line before adding one keeps the queue at no more than 1000.
    if (log.m_Recent.size() == RememberedLines)
        log.m_Recent.pop_front();
    Emit(log, log.m_Recent.emplace_back(Format("{0}: {1}", level, message)));
}
} // namespace

void Log::Open(const std::string& folder, Output output)
{
    LogState& log = Global<LogState>();
    log.m_Path = Paths::Join(folder, "moonsum.log");
    log.m_UsesStderr = output == Output::FileAndStderr;
    // The path must be set by now, since Emit skips the file while it is empty. Remembered lines
    // are written out with the time of this call.
    for (const std::string& line : log.m_Recent)
        Emit(log, line);
}

void Log::Info(std::string_view message)
{
    Write("info", message);
}

void Log::Warning(std::string_view message)
{
    Write("warning", message);
}

void Log::Error(std::string_view message)
{
    Write("error", message);
}

void Log::ContentError(std::string_view file, std::string_view message)
{
    std::vector<std::string>& known = Global<LogState>().m_ContentErrors;
    const std::string error = Format("{0}: {1}", file, message);
    // Only the same file with the same message counts as known. After TakeContentErrors has
    // emptied the list, the error is logged again.
    if (std::ranges::find(known, error) != known.end())
        return;
    known.push_back(error);
    Write("content error", error);
}

std::vector<std::string> Log::TakeContentErrors()
{
    return std::exchange(Global<LogState>().m_ContentErrors, {});
}

std::vector<std::string> Log::RecentLines()
{
    const std::deque<std::string>& recent = Global<LogState>().m_Recent;
    return {recent.begin(), recent.end()};
}
