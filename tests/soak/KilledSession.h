#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The driver as a child process on a data folder, playing tests/play/soak/setup/session.play, which a test may kill
// with SIGKILL at any moment.
class KilledSession
{
public:
    // Starts it at once. Without `killAfter` it runs to its end.
    KilledSession(const std::string& dataFolder, std::optional<std::chrono::milliseconds> killAfter);
    KilledSession(const KilledSession&) = delete;
    KilledSession& operator=(const KilledSession&) = delete;
    ~KilledSession();

    // When its kill is due; the distant future if it has none.
    std::chrono::steady_clock::time_point KillTime() const { return m_KillTime; }
    // Kills it if it has not ended yet, and gives what it printed, a line at a time.
    std::vector<std::string> Finish();
    // Whether it ran to its end and succeeded.
    bool Succeeded() const { return m_Status == 0; }
    bool WasKilled() const { return m_WasKilled; }
    // What it wrote to its error stream.
    std::string Errors() const;

private:
    int m_Process = -1;
    int m_Output = -1;
    std::string m_ErrorFile;
    std::chrono::steady_clock::time_point m_KillTime;
    int m_Status = -1;
    bool m_WasKilled = false;
};
