#include "Moonsum.h"

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "services/LocalBrowser.h"
#include "services/LocalCrashReporter.h"

void OpenDataFolder(const LaunchOptions& options)
{
    Paths::SetDataFolder(options.m_DataFolder);
    Settings::Load(options.m_DataFolder, options.m_Settings);
    Store::Open(options.m_DataFolder);
}

void ProvideServices()
{
    Provide<Browser>(std::make_unique<LocalBrowser>());
    Provide<CrashReporter>(std::make_unique<LocalCrashReporter>());
}

void StartGame(const LaunchOptions& options)
{
    ProvideServices();
    World::Instance().LoadScene(options.m_OpensEditor ? "LevelEditor" : "Boot");
}
