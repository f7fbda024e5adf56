#pragma once

#include "app/core/MonoSingleton.h"
#include "engine/core/Enum.h"

// Free: not expected to pay, and so offered more videos. None: too early to tell.
NAMED_ENUM(UserStatus, None, Free, InAppPurchases);

// Sorts the player into the segment that the revive limits and the reports go by.
class UserStatusManager : public MonoSingleton<UserStatusManager>
{
public:
    using UserStatus = ::UserStatus;

    UserStatus GetUserStatus() const;
    // Countries whose players count as Free from their first day.
    static bool IsSpecialCountry(std::string_view country);
    // Writes the status, and what it rests on, to the log.
    void CheckUserFreeState() const;
};
