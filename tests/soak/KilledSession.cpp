/*
 * Runs the driver as a child process, with its output in a pipe and its errors in a file inside
 * the data folder. The constructor starts the child and fixes the moment of the kill on the steady
 * clock; Finish waits for that moment, kills, drains the pipe and reaps the child. A status of -1
 * marks a session not yet reaped: Finish refuses to run twice by it, and the destructor kills and
 * reaps by it. The pipe is read in Finish alone, so a child that fills it waits until then.
 */
#include "soak/KilledSession.h"

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

KilledSession::KilledSession(const std::string& dataFolder, std::optional<std::chrono::milliseconds> killAfter)
    : m_ErrorFile(Paths::Join(dataFolder, "driver-errors.txt")),
      m_KillTime(killAfter ? std::chrono::steady_clock::now() + *killAfter
                           : std::chrono::steady_clock::time_point::max())
{
    const std::string driver = Paths::Join(Paths::ExecutableFolder(), "moonsum-drive");
    const std::string script = Paths::Join(Paths::ExecutableFolder(), "test-resources/../play/soak/setup/session.play");
    // Prepared before the fork, as the child may only make plain system calls until it runs the driver.
    std::vector<std::string> words = {driver, "--data-dir", dataFolder, script};
    // These point into the strings of `words`, which must stay unchanged until execve has read
    // them. The list ends with a null, as execve requires.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Scripts read English.
    std::string language = "LC_ALL=C";
    std::string noLanguage = "LANGUAGE=";
    std::vector<char*> environment = {language.data(), noLanguage.data()};
    // Drops the inherited LC_ALL and whatever starts with LANG, LANGUAGE included, so that no
    // second value competes with the two set above.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("LC_ALL=") && !std::string_view(*variable).starts_with("LANG"))
            environment.push_back(*variable);
    environment.push_back(nullptr);

    int pipeEnds[2];
    // Close-on-exec keeps these ends out of drivers started for other sessions. A write end left
    // open in one of them would keep Finish from seeing the end of this output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const int errors = open(m_ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_Process = fork();
    if (m_Process == 0)
    {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execve(arguments[0], arguments.data(), environment.data());
        // Reached only if execve fails. _exit skips the exit handlers and buffered output copied
        // from the parent, and 127 makes Succeeded false.
        _exit(127);
    }
    // While the parent held its own write end, read would never report the end of the output.
    close(pipeEnds[1]);
    close(errors);
    m_Output = pipeEnds[0];
    if (m_Process < 0)
        throw std::runtime_error("cannot start the driver");
}

KilledSession::~KilledSession()
{
    // Left unfinished, as when a check failed: it is not watched any more, so it ends at once.
    if (m_Status >= 0)
        return;
    kill(m_Process, SIGKILL);
    close(m_Output);
    waitpid(m_Process, nullptr, 0);
}

std::vector<std::string> KilledSession::Finish()
{
    if (m_Status >= 0)
        throw std::logic_error("the session has finished already");
    if (m_KillTime != std::chrono::steady_clock::time_point::max())
    {
        std::this_thread::sleep_until(m_KillTime);
        m_WasKilled = kill(m_Process, SIGKILL) == 0;
    }
    std::string printed;
    char buffer[4096];
    for (ssize_t count; (count = read(m_Output, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(count));
    close(m_Output);

    int status = 0;
    waitpid(m_Process, &status, 0);
    // A child that has ended but is not yet reaped still accepts a signal, so kill returning 0
    // proves nothing; the status tells whether a signal ended it.
    m_WasKilled = m_WasKilled && WIFSIGNALED(status);
    // Either way the result is 0 or more, which marks the session as finished. A SIGKILL, signal
    // 9, gives 137.
    m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::vector<std::string> lines = Strings::Split(printed, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string KilledSession::Errors() const
{
    return Files::Read(m_ErrorFile).value_or("");
}
