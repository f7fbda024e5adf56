/*
 * Declares an ads manager that reports through one callback instead of signals. Its own two sets
 * of events, for interstitials and for the banner, are raised by the stage and the sample banner
 * and passed on to that callback.
 */
#pragma once

#include "services/AdService.h"
#include "services/ZorvMaxAdsManager.h"

#include <map>

class AdMarket;
class SampleBanner;

// The ads manager over the simulated market. It caches every fill, and has no use for bid slots or margins.
class LocalAdsManager : public ZorvMaxAdsManager
{
public:
    explicit LocalAdsManager(std::shared_ptr<AdMarket> market);

    void initialize(bool isVerbose, ZorvBackgroundCallback onEvent) override;

    void loadInterstitialMaxAds(const std::string& unitId, const std::string& bidSlotId) override;
    // True if an ad of any unit is cached, so it does not promise one for a given unit.
    bool isInterstitialReady() const override { return !m_Cache.empty(); }
    void showInterstitial(const std::string& unitId, int64_t cacheTime, const std::string& placement,
                          const std::string& customData) override;
    void destroyInterstitial(const std::string& unitId, int64_t cacheTime) override;

    void createBanner(const std::string& unitId, const std::string& bidSlotId, int position,
                      const std::string& margins) override;
    void showBanner() override;
    void hideBanner() override;
    void destroyBanner() override;
    void setCustomData(const std::string& customData) override;
    void setAmazonSlotId(const std::string& id) override;

private:
    // Passes each ad of the signal to the callback as JSON, under the given function name.
    void Forward(Signal<const MediatedAd&>& signal, const char* function);
    void Cache(const MediatedAd& ad);

    std::shared_ptr<AdMarket> m_Market;
    // Empty until initialize sets it.
    ZorvBackgroundCallback m_OnEvent;
    MediationEvents m_InterstitialEvents;
    MediationEvents m_BannerEvents;
    // By unit and cache time.
    std::map<std::pair<std::string, int64_t>, MediatedAd> m_Cache;
    Ref<SampleBanner> m_Banner;
    // Declared last and so destroyed first, before the callback and the cache that the bound
    // handlers use.
    Owner m_Owner;
};
