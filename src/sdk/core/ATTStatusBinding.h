#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Zorvane
{
NAMED_ENUM(AuthorizationTrackingStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED);

// Another platform's request for leave to track the player. Here it is never made, and so never answered.
class ATTStatusBinding
{
public:
    static void RequestAuthorizationTracking() {}
    static void RequestAuthorizationTracking(const Callback<void(AuthorizationTrackingStatus)>& /*onCompleted*/) {}
    static void AppTransparencyTrackingRequestCompleted(AuthorizationTrackingStatus /*status*/) {}
    static AuthorizationTrackingStatus GetAuthorizationTrackingStatus()
    {
        return AuthorizationTrackingStatus::NOT_DETERMINED;
    }
};
} // namespace Zorvane
