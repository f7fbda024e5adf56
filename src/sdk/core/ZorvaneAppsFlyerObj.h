#pragma once

#include "engine/scene/Component.h"

class Json;

namespace Zorvane
{
struct Attribution;
}

// Starts the attribution service and receives its answers.
class ZorvaneAppsFlyerObj : public Component
{
public:
    void Initialize(const std::string& devKey, const std::string& appId, bool isDebug);

    // The first answer of an install decides its campaign.
    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);
    static void AppsFlyerOnRequestResponse(int statusCode);
    static void AppsFlyeronInAppResponse(int statusCode);

    // The campaign, ad set and ad of the conversion data, each "null" where the data has none.
    static Zorvane::Attribution GetAttribution(const Json& attributionDict);
};
