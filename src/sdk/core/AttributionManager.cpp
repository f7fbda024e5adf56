/*
 * Starts the attribution component and passes the hub's events on to the attribution service.
 * Initialize() puts the component under the scene root, gives it the settings, and subscribes the
 * three handlers along with it; from then on conversions, paid ads and purchases flow from the hub
 * to the service. GetCampaign() stands apart, for it reads the store alone and needs no started
 * component.
 */
#include "sdk/core/AttributionManager.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/core/AdReport.h"
#include "sdk/core/LinkQuery.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvaneAppsFlyerObj.h"
#include "sdk/core/ZorvaneSdk.h"
#include "sdk/core/ZorvaneSettings.h"
#include "services/AttributionService.h"

namespace Zorvane
{
namespace
{
struct AttributionState
{
    Ref<ZorvaneAppsFlyerObj> AttributionInstance;
};
} // namespace

void AttributionManager::Initialize()
{
    const ZorvaneSettings& settings = ZorvaneSettings::Instance();
    Ref<ZorvaneAppsFlyerObj>& instance = Global<AttributionState>().AttributionInstance;
    // The kept instance bars a second start, which would add another component and subscribe the
    // handlers again.
    if (settings.AppsFlyerDevKey().empty() || instance)
        return;

    instance = World::Instance().Root().AddChild("ZorvaneAppsFlyerObj").AddComponent<ZorvaneAppsFlyerObj>();
    instance->Initialize(settings.AppsFlyerDevKey(), settings.IOSAppId, ZorvaneSdk::IsDebugMode());
    ZorvEventHandler::OnAdTrackEvent().Subscribe(instance, AdTrackEvent);
    ZorvEventHandler::OnTrackEvent().Subscribe(instance, TrackEvent);
    ZorvEventHandler::OnPurchaseTrackEvent().Subscribe(instance, PurchaseEvent);
}

std::string AttributionManager::GetCampaign()
{
    // A stored link comes first even when it names no campaign: the answer is then "organic", and
    // the campaign under CampaignKey is not looked at.
    if (Store::HasKey(SocialLinkKey))
        return LinkQuery::Decode(Store::GetString(SocialLinkKey)).Get("campaign", Organic);
    return Store::GetString(CampaignKey, Organic);
}

void AttributionManager::TrackEvent(std::string_view eventToken)
{
    Provided<AttributionService>().SendEvent(eventToken, Json::Object());
}

void AttributionManager::AdTrackEvent(std::string_view unitId, std::string_view adType, double revenue,
                                      std::string_view network, std::string_view placement)
{
    const Json extras = Json::Object(
        {{"country", StatusManager::GetCountry()}, {"ad_unit", unitId}, {"ad_type", adType}, {"placement", placement}});
    Provided<AttributionService>().LogAdRevenue({network, MediationName, RevenueCurrency, revenue}, extras);
}

void AttributionManager::PurchaseEvent(double price, std::string_view currency, std::string_view transactionId)
{
    // The price goes as text and the quantity is fixed at one, so each call stands for a single
    // purchase.
    const Json values = Json::Object({{"af_currency", currency},
                                      {"af_revenue", Strings::ToString(price)},
                                      {"af_quantity", "1"},
                                      {"af_order_id", transactionId}});
    Provided<AttributionService>().SendEvent("af_purchase", values);
}
} // namespace Zorvane
