/*
 * Assembles the game from its local services and gets it to its first scene. OpenDataFolder points
 * paths, settings and store at one folder, while StartGame registers the services and then loads a
 * scene. StartGame does not open the folder itself, so the caller has to do that as a step of its
 * own. Both take their choices from the same LaunchOptions.
 */
#include "Moonsum.h"

#include "app/definitions/AdDefine.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "services/LocalAdService.h"
#include "services/LocalAdsManager.h"
#include "services/LocalAnalyticsService.h"
#include "services/LocalAttributionService.h"
#include "services/LocalBiddingService.h"
#include "services/LocalBrowser.h"
#include "services/LocalConsentService.h"
#include "services/LocalCrashReporter.h"
#include "services/LocalInstallService.h"
#include "services/LocalRemoteConfigService.h"
#include "services/LocalSocialService.h"
#include "services/SandboxStore.h"
#include "services/ads/AdMarket.h"
#include "services/game/LocalGameService.h"

void OpenDataFolder(const LaunchOptions& options)
{
    Paths::SetDataFolder(options.m_DataFolder);
    Settings::Load(options.m_DataFolder, options.m_Settings);
    Store::Open(options.m_DataFolder);
}

void ProvideServices()
{
    Provide<GameService>(std::make_unique<LocalGameService>());
    Provide<Browser>(std::make_unique<LocalBrowser>());
    Provide<CrashReporter>(std::make_unique<LocalCrashReporter>());
    Provide<AnalyticsService>(std::make_unique<LocalAnalyticsService>());
    Provide<AttributionService>(std::make_unique<LocalAttributionService>());
    Provide<ConsentService>(std::make_unique<LocalConsentService>());
    Provide<InstallService>(std::make_unique<LocalInstallService>());
    Provide<RemoteConfigService>(std::make_unique<LocalRemoteConfigService>());
    Provide<SocialService>(std::make_unique<LocalSocialService>());
    Provide<InAppStore>(std::make_unique<SandboxStore>());

    // The ad service and the ads manager share this one market, so both work on the same ad state.
    // Shared ownership keeps it alive until the last holder lets go.
    const auto adMarket = std::make_shared<AdMarket>(AdDefine::defaultAdConfig());
    Provide<AdService>(std::make_unique<LocalAdService>(adMarket));
    Provide<ZorvMaxAdsManager>(std::make_unique<LocalAdsManager>(adMarket));
    Provide<BiddingService>(std::make_unique<LocalBiddingService>());
}

void StartGame(const LaunchOptions& options)
{
    // Services come before the scene, so whatever the scene asks for while it loads is already
    // registered.
    ProvideServices();
    World::Instance().LoadScene(options.m_OpensEditor ? "LevelEditor" : "Boot");
}
