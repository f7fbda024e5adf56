// Whatever texts the remote values hold and whatever the time server answers, the whole game starts on them, reads
// them without a content error, and the player can look around Home and play a level.
//
// An input is lines of KEY=VALUE. A KEY is a remote value, whose text is VALUE, or one of two words for the time:
// `time.servers`, the addresses to ask, split at commas, and `Date`, the header that a server on this machine answers
// with; that server is asked before the others.

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "support/LoopbackServer.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr std::string_view ServersKey = "time.servers";
constexpr std::string_view DateKey = "Date";

// A player some way into the game, on a Friday morning, when weekly events and offers come round. The SDK starts its
// ads and events on the values, the monkey opens what Home offers, and the bot goes into a level, where the banner is
// decided. A game for each input is slow, so this is all.
constexpr std::string_view Script = "include setup/past_tutorial.play\n"
                                    "set UnlockedStageIndex int 1\n"
                                    "set CurrentStageIndex int 1\n"
                                    "set UnlockedLevelIndex int 12\n"
                                    "set ArcadeLevelIndex_1 int 12\n"
                                    "set PropCoinNum int 900\n"
                                    "wait 3\n"
                                    "monkey 5\n"
                                    "play 0\n"
                                    "wait 2\n";

struct Input
{
    Json m_Remote = Json::Object();
    Json m_Servers = Json::Array();
    std::optional<std::string> m_Date;
};

Input Read(std::string_view text)
{
    Input input;
    for (const std::string& line : Strings::Split(text, '\n'))
    {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == ServersKey)
        {
            for (const std::string& address : Strings::Split(value, ','))
                input.m_Servers.Add(address);
        }
        else if (key == DateKey)
        {
            // A line of its own in the reply, as HTTP has it.
            input.m_Date = value;
            std::erase(*input.m_Date, '\r');
        }
        else
            input.m_Remote.Set(key, value);
    }
    return input;
}

LoopbackServer& TimeServer()
{
    static LoopbackServer server;
    return server;
}

std::vector<std::string> Options(const Input& input)
{
    std::vector<std::string> options = {"--now", "2025-03-07T09:00:00", "--set",
                                        "remote_config.values=" + input.m_Remote.Dump()};
    if (!input.m_Date && input.m_Servers.Size() == 0)
        return options;

    Json servers = Json::Array();
    if (input.m_Date)
    {
        // A reply of its own for each input, as the server keeps them all.
        static int served = 0;
        const std::string path = Format("/{0}", ++served);
        servers.Add(TimeServer().Serve(path, {200, "", {{std::string(DateKey), *input.m_Date}}}));
    }
    for (const Json& address : input.m_Servers.Items())
        servers.Add(address);
    options.insert(options.end(), {"--set", std::string(ServersKey) + "=" + servers.Dump()});
    return options;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input input = Read({reinterpret_cast<const char*>(data), size});
    Driver driver;
    try
    {
        driver.Configure(Options(input));
        driver.Run(Script, Paths::Join(Paths::ExecutableFolder(), "test-resources/../play/fuzz"));
        driver.Quit();
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "The game went wrong on these values: %s\n", error.what());
        std::abort();
    }
    return 0;
}

// A stack trace for each allocation of the whole game would take most of the time.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:quarantine_size_mb=16";
}
