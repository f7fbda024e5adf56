#pragma once

#include "engine/scene/Component.h"
#include "services/AdService.h"

class AdMarket;
class Button;
class Image;
class SampleProduct;

// The sample banner. It shows once it is both wanted and loaded, and fetches a new ad every so often while it shows.
class SampleBanner : public Component
{
public:
    // Above the game and its scene changes, but under full-screen ads. `market` and `events` must outlive it.
    static SampleBanner* Create(const std::string& unitId, BannerPlace place, AdMarket& market,
                                const MediationEvents& events);

    void SetWanted(bool isWanted);
    void SetBackground(Color color);

protected:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

private:
    void Place(BannerPlace place);
    void Load();
    void ShowFreshAd();

    Ref<Image> m_Strip;
    Ref<SampleProduct> m_Product;
    Ref<Button> m_BannerBtn;

    AdMarket* m_Market = nullptr;
    const MediationEvents* m_Events = nullptr;
    std::string m_UnitId;
    // Loaded, but not yet seen and paid for.
    std::optional<MediatedAd> m_FreshAd;
    std::optional<MediatedAd> m_ShownAd;
    bool m_IsWanted = false;
    float m_SecondsToRenewal = 0;
    int m_ShowCount = 0;
};
