/*
 * Declares the ad service that runs without a real network, and the state its methods share.
 * Options and the started flag describe the service as a whole, while events, ready ads and
 * banners are kept in maps. Loads fill the map of ready ads and shows empty it.
 */
#pragma once

#include "services/AdService.h"

#include <map>

class AdMarket;
class SampleBanner;

// Mediation over the simulated market, with sample ads to show. It never retries a load by itself.
class LocalAdService : public AdService
{
public:
    explicit LocalAdService(std::shared_ptr<AdMarket> market) : m_Market(std::move(market)) {}

    void Configure(const Options& options) override { m_Options = options; }
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void Start(Callback<void(const std::string& userGeography)> onStarted) override;
    bool IsInitialized() const override { return m_IsStarted; }
    bool IsTablet() const override;
    void ShowMediationDebugger() override;

    // Made on first use. A map does not move its entries, so the reference stays good while other
    // kinds are added.
    MediationEvents& Events(AdKind kind) override { return m_Events[kind]; }
    void SetLocalExtraParameter(AdKind kind, const std::string& unitId, const std::string& key,
                                const std::string& value) override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    std::optional<MediatedAd> AdInfo(AdKind kind, const std::string& unitId) const override;
    void Show(AdKind kind, const std::string& unitId, const std::string& placement,
              const std::string& customData) override;

    void CreateBanner(const std::string& unitId, BannerPlace place) override;
    void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
    void SetBannerCustomData(const std::string& unitId, const std::string& customData) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

private:
    std::shared_ptr<AdMarket> m_Market;
    // Only kept for the debugger to display; no load or show depends on them.
    Options m_Options;
    bool m_IsStarted = false;
    std::map<AdKind, MediationEvents> m_Events;
    // Fills that are loaded and not yet shown, at most one for each kind and unit.
    std::map<std::pair<AdKind, std::string>, MediatedAd> m_ReadyAds;
    // By unit.
    std::map<std::string, Ref<SampleBanner>> m_Banners;
    // Callbacks are bound to it. Declared last, it is destroyed first, while the members they use
    // still exist.
    Owner m_Owner;
};
