#pragma once

#include "Moonsum.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/host/Frame.h"
#include "engine/storage/Store.h"
#include "sdk/core/ZorvaneSdk.h"
#include "support/SceneTest.h"
#include "support/Services.h"
#include "support/TempFolder.h"

#include <algorithm>

// The SDK on the local services, without the game. Its saved state lasts from one run to the next.
class SdkTest : public SceneTest
{
protected:
    using Names = std::vector<std::string>;

    SdkTest() { Open(DateTime(2025, 3, 10, 14, 30)); }
    ~SdkTest() override { Store::Close(); }

    // Ends this run and begins another, in which the SDK has not been started yet.
    void Reopen(DateTime now)
    {
        for (const std::string& error : Log::TakeContentErrors())
            ADD_FAILURE() << error;
        ShutDown();
        Open(now);
        for (const char* service : {"analytics", "social", "attribution", "crash_reports"})
            ServiceLog(service).Clear();
    }

    // Starts the SDK and gives it a second. m_Completions counts how often the chain has reached its end in this run.
    void StartSdk(bool isDebugMode = false)
    {
        Zorvane::ZorvaneSdk::Initialize(isDebugMode, [this] { ++m_Completions; });
        RunSeconds(1);
    }

    static int TimesLogged(std::string_view text)
    {
        const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Log::RecentLines(), holdsText));
    }

    Owner m_Game;
    int m_Completions = 0;

private:
    void Open(DateTime now)
    {
        m_Completions = 0;
        Clock::SetZone("UTC");
        Clock::UseVirtual(now);
        Paths::SetDataFolder(m_Folder.Path());
        Store::Open(m_Folder.Path());
        ProvideServices();
    }

    TempFolder m_Folder;
};
