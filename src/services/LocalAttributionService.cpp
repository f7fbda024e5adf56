/*
 * Simulates the attribution of an install and the answers to its reports. Start keeps the receiver
 * through which later answers go, so it must come before SendEvent and LogAdRevenue. A stored key
 * remembers across runs that a launch has been reported.
 */
#include "services/LocalAttributionService.h"

#include "engine/core/Settings.h"
#include "engine/storage/Store.h"

namespace
{
constexpr auto LaunchedKey = "local_attribution_launched";

int StatusCode(bool works)
{
    constexpr int Ok = 200;
    constexpr int Unavailable = 503;
    return works ? Ok : Unavailable;
}

std::string ConversionData()
{
    Json data = Json::Object({{"is_first_launch", !Store::HasKey(LaunchedKey)}});
    // Without a campaign the field is left out altogether, not sent empty.
    if (const std::string campaign = Settings::Text("attribution.campaign"); !campaign.empty())
        data.Set("campaign", campaign);
    return data.Dump();
}
} // namespace

void LocalAttributionService::Start(const Options& options, Receiver receiver)
{
    m_Receiver = std::move(receiver);
    m_Behaviour.Record(Json::Object({{"started", options.m_AppId},
                                     {"debug", options.m_IsDebug},
                                     {"collects_consent_data", options.m_CollectsConsentData}}));
    m_Behaviour.Answer([this](bool works) {
        // The status comes first in either case: 200 and then the data, or 503 and then the
        // reason.
        m_Receiver.m_OnRequestResponse(StatusCode(works));
        if (!works)
            return m_Receiver.m_OnConversionDataFail("The service is unavailable");
        m_Receiver.m_OnConversionData(ConversionData());
        // Set only after the data is built, or the first launch would read as a later one. A
        // failed start leaves it unset, so the next try still counts as the first.
        Store::SetInt(LaunchedKey, 1);
    });
}

void LocalAttributionService::SendEvent(std::string_view name, Json values)
{
    m_Behaviour.Record(Json::Object({{"event", name}, {"params", std::move(values)}}));
    m_Behaviour.Answer([this](bool works) { m_Receiver.m_OnInAppResponse(StatusCode(works)); });
}

void LocalAttributionService::LogAdRevenue(const AdRevenue& revenue, Json extras)
{
    extras.Set("network", revenue.m_MonetizationNetwork)
        .Set("mediation", revenue.m_MediationNetwork)
        .Set("currency", revenue.m_Currency)
        .Set("revenue", revenue.m_Revenue);
    // Goes out as an ordinary event, so its answer arrives at m_OnInAppResponse.
    SendEvent("ad_revenue", std::move(extras));
}
