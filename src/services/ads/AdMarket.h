#pragma once

#include "services/AdService.h"
#include "services/ServiceBehaviour.h"

#include <variant>

// The simulated ad networks. A unit without a price floor always fills, cheaply. One with a floor fills a little above
// that floor, unless the floor is more than the setting "ads.market_price".
class AdMarket
{
public:
    using LoadResult = std::variant<MediatedAd, MediationError>;

    // A unit, and how it has fared in this run.
    struct Unit
    {
        AdKind m_Kind = AdKind::INTER;
        std::string m_Id;
        // US dollars for a thousand impressions.
        double m_Floor = 0;
        int m_Requests = 0;
        int m_Fills = 0;
        int m_Impressions = 0;
        double m_Revenue = 0;
    };

    // It knows the settings' base units, and those of `floorLists`: {"interstitial": [{"aid", "ecpm"}], "rewarded":
    // ..}.
    explicit AdMarket(std::string_view floorLists);

    void Load(AdKind kind, const std::string& unitId, Callback<void(const LoadResult&)> done);
    void CountImpression(const MediatedAd& ad);
    // Adds a line to the log "ads".
    void Record(std::string_view event, Json params) const;

    static double Price();
    const std::vector<Unit>& Units() const { return m_Units; }
    const ServiceBehaviour& Behaviour() const { return m_Behaviour; }

private:
    void AddUnits(AdKind kind, std::string_view baseSetting, const Json& floors = {});
    Unit* Find(std::string_view format, std::string_view unitId);
    LoadResult Auction(Unit* unit);

    ServiceBehaviour m_Behaviour{"ads"};
    std::vector<Unit> m_Units;
    int m_FillCount = 0;
};
