/*
 * The player's segment is worked out afresh on each call, and the first rule that applies decides:
 * last purchase, then country, then time since the first open.
 */
#include "app/core/UserStatusManager.h"

#include "app/core/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/StatusManager.h"

namespace
{
constexpr TimeSpan PayerLapse = TimeSpan::FromDays(21);
constexpr TimeSpan NewcomerPeriod = TimeSpan::FromDays(14);
} // namespace

UserStatus UserStatusManager::GetUserStatus() const
{
    const DateTime now = Clock::Now();
    const DateTime lastPurchase = IAPManager::Instance().GetLastPurchaseTime();
    // MinValue stands for no purchase. Another date settles the answer here, so a payer who has
    // lapsed is Free even within the newcomer period. A purchase exactly 21 days old still counts.
    if (lastPurchase != DateTime::MinValue())
        return now - lastPurchase > PayerLapse ? UserStatus::Free : UserStatus::InAppPurchases;
    if (IsSpecialCountry(Zorvane::StatusManager::GetCountry()))
        return UserStatus::Free;
    return now - GameManager::GetFirstOpenTime() >= NewcomerPeriod ? UserStatus::Free : UserStatus::None;
}

bool UserStatusManager::IsSpecialCountry(std::string_view country)
{
    // The match is exact, so "br" in small letters is not special.
    return country == "BR" || country == "IN" || country == "ID";
}

void UserStatusManager::CheckUserFreeState() const
{
    Log::Info(Format("User status {0}: country {1}, first opened {2}, last purchase {3}", GetUserStatus(),
                     Zorvane::StatusManager::GetCountry(), GameManager::GetFirstOpenTime(),
                     IAPManager::Instance().GetLastPurchaseTime()));
}
