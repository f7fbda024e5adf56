/*
 * Plays the ad networks' side of mediation: it holds the ad units, decides whether a load is
 * filled and at what revenue, and counts requests, fills and impressions. The constructor builds
 * the units from settings and the floor lists. Load finds a unit and, after a delay, puts it
 * through Auction. Revenue is added to a unit only when the caller reports the impression, not
 * when the ad is filled.
 */
#include "services/ads/AdMarket.h"

#include "engine/core/Format.h"
#include "engine/core/Settings.h"

#include <algorithm>

namespace
{
constexpr double LoadSeconds = 0.3;
constexpr double ImpressionsPerPrice = 1000;
constexpr double BasePrice = 3;
constexpr double BannerPrice = 0.4;

// Taken in turn. The markups are small enough that no fill reaches the next floor.
constexpr double Markups[] = {1.04, 1.02, 1.07, 1.03, 1.05};
constexpr const char* Networks[] = {"SampleNorth", "SampleEast", "SampleWest"};
} // namespace

AdMarket::AdMarket(std::string_view floorLists)
{
    // Unreadable lists leave an empty value, so only the units named in the settings remain.
    const Json floors = Json::Parse(floorLists).value_or(Json());
    AddUnits(AdKind::INTER, "ads.interstitial_unit", floors["interstitial"]);
    AddUnits(AdKind::REWARDED, "ads.rewarded_unit", floors["rewarded"]);
    AddUnits(AdKind::BANNER, "ads.banner_unit");
    AddUnits(AdKind::APPOPEN, "ads.app_open_unit");
}

void AdMarket::Load(AdKind kind, const std::string& unitId, Callback<void(const LoadResult&)> done)
{
    Unit* unit = Find(EnumName(kind), unitId);
    // Counted when asked, so requests that later fail or stay unanswered are included.
    if (unit)
        ++unit->m_Requests;
    Record("load", Json::Object({{"unit", unitId}}));
    m_Behaviour.Answer(
        [this, unit, done = std::move(done)](bool works) {
            done(works ? Auction(unit) : MediationError{AdErrorCode::Unavailable, "The service is unavailable"});
        },
        LoadSeconds);
}

void AdMarket::CountImpression(const MediatedAd& ad)
{
    if (Unit* unit = Find(ad.m_Format, ad.m_UnitId))
    {
        ++unit->m_Impressions;
        unit->m_Revenue += ad.m_Revenue;
    }
}

void AdMarket::Record(std::string_view event, Json params) const
{
    m_Behaviour.Record(Json::Object({{"event", event}, {"params", std::move(params)}}));
}

double AdMarket::Price()
{
    return Settings::Float("ads.market_price");
}

void AdMarket::AddUnits(AdKind kind, std::string_view baseSetting, const Json& floors)
{
    m_Units.push_back({kind, Settings::Text(baseSetting)});
    // Walks the list backwards, so its last floor comes right after the unit without one.
    for (int i = floors.Size() - 1; i >= 0; --i)
        m_Units.push_back({kind, floors[i]["aid"].AsString(), floors[i]["ecpm"].AsDouble()});
    // A unit whose setting or list entry has no id is dropped, so it cannot be found by an empty
    // id.
    std::erase_if(m_Units, [](const Unit& unit) { return unit.m_Id.empty(); });
}

AdMarket::Unit* AdMarket::Find(std::string_view format, std::string_view unitId)
{
    const auto found = std::ranges::find_if(
        m_Units, [&](const Unit& unit) { return unit.m_Id == unitId && EnumName(unit.m_Kind) == format; });
    return found == m_Units.end() ? nullptr : &*found;
}

AdMarket::LoadResult AdMarket::Auction(Unit* unit)
{
    if (!unit)
        return MediationError{AdErrorCode::UnknownUnit, "The ad unit is unknown"};
    const bool hasFloor = unit->m_Floor > 0;
    // A floor equal to the market price is still filled: at a price of 5, a floor of 5 fills and
    // one of 5.5 does not. Units without a floor skip this test.
    if (hasFloor && unit->m_Floor > Price())
        return MediationError{AdErrorCode::NoFill, "No network meets the floor"};

    ++unit->m_Fills;
    // The turn is shared by all units and moves on only when an ad is filled, so failed loads do
    // not disturb the sequence.
    const size_t turn = m_FillCount++;
    // A floor sets the price itself, whatever the market price above it. With a floor of 5 on turn
    // 4, the network is number 1, SampleEast, the markup is 1.05, and the revenue is 5 * 1.05 /
    // 1000 = 0.00525 for one impression.
    const double price = hasFloor ? unit->m_Floor : (unit->m_Kind == AdKind::BANNER ? BannerPrice : BasePrice);
    return MediatedAd{.m_UnitId = unit->m_Id,
                      .m_Format = EnumName(unit->m_Kind),
                      .m_Network = Networks[turn % std::size(Networks)],
                      .m_Waterfall = hasFloor ? Format("floor_{0}", unit->m_Floor) : "default",
                      .m_Revenue = price * Markups[turn % std::size(Markups)] / ImpressionsPerPrice};
}
