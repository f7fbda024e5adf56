/*
 * Reads the SDK's deployment values from the game's settings when the global LoadedSettings is
 * built, and hands out that one copy. Instance gives it in any case, NullableInstance only if a
 * value was supplied. The change callbacks live beside it, but writing a field does not run them:
 * whoever edits a value calls SettingsChanged afterwards.
 */
#include "sdk/core/ZorvaneSettings.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Settings.h"
#include "engine/core/Signal.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
struct LoadedSettings
{
    LoadedSettings()
    {
        instance.AndroidInterstitialAdUnitId = Settings::Text("ads.interstitial_unit");
        instance.AndroidRewardedAdUnitId = Settings::Text("ads.rewarded_unit");
        instance.AndroidBannerAdUnitId = Settings::Text("ads.banner_unit");
        instance.AndroidAppOpenAdUnitId = Settings::Text("ads.app_open_unit");
        instance.AndroidAmazonAppId = Settings::Text("ads.bidder_app_id");
        instance.AndroidAmazonBannerId = Settings::Text("ads.bidder_banner_slot");
        instance.AndroidTopAdsConfig = Settings::Text("ads.floor_list");
        // The two texts are joined as they stand, so the page setting must end just where the id
        // begins: "page?id=" and "a.b" give "page?id=a.b".
        instance.AndroidStoreURL = Settings::Text("links.store_page") + Settings::Text("application_id");
        instance.AndroidAppsFlyerDevKey = Settings::Text("attribution.dev_key");
        instance.IOSAppId = Settings::Text("attribution.app_id");
        // One value that is not empty is enough. The store link is left out of the list, since the
        // application id alone can fill it.
        isSupplied = std::ranges::any_of(
            std::initializer_list<const std::string*>{
                &instance.AndroidInterstitialAdUnitId, &instance.AndroidRewardedAdUnitId,
                &instance.AndroidBannerAdUnitId, &instance.AndroidAppOpenAdUnitId, &instance.AndroidAmazonAppId,
                &instance.AndroidAmazonBannerId, &instance.AndroidTopAdsConfig, &instance.AndroidAppsFlyerDevKey,
                &instance.IOSAppId},
            [](const std::string* value) { return !value->empty(); });
    }

    ZorvaneSettings instance;
    // Decided once, at loading. A value written later through Instance does not change what
    // NullableInstance returns.
    bool isSupplied = false;
    Signal<> onChangeCallbacks;
};
} // namespace

ZorvaneSettings& ZorvaneSettings::Instance()
{
    return Global<LoadedSettings>().instance;
}

const ZorvaneSettings* ZorvaneSettings::NullableInstance()
{
    const LoadedSettings& loaded = Global<LoadedSettings>();
    return loaded.isSupplied ? &loaded.instance : nullptr;
}

void ZorvaneSettings::RegisterChangeEventCallback(const Owner* owner, Action callback)
{
    Global<LoadedSettings>().onChangeCallbacks.Connect(owner, std::move(callback));
}

void ZorvaneSettings::UnregisterChangeEventCallback(const Owner* owner)
{
    Global<LoadedSettings>().onChangeCallbacks.Disconnect(owner);
}

void ZorvaneSettings::SettingsChanged()
{
    Global<LoadedSettings>().onChangeCallbacks.Raise();
}

std::string ZorvaneSettings::ToString() const
{
    return Format("Zorvane Settings: IOSStoreURL: {0}, IOSInterstitialAdUnitId: {1}, ", IOSStoreURL,
                  IOSInterstitialAdUnitId);
}
} // namespace Zorvane
