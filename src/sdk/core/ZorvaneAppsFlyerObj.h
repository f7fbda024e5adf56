#pragma once

#include "engine/scene/Component.h"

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
};
