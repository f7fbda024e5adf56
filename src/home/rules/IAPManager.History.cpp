/*
 * Keeps the record of what the player has bought in the stored preferences and answers questions
 * from it. RecordPurchase is where a purchase enters: it updates the payer flag, the time, the
 * total and the largest price, and for a subscription the end date. The getters read the stored
 * values afresh and keep no copy in memory.
 */
#include "home/rules/IAPManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "services/InAppStore.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr auto PayerKey = "PurchaseUser";
constexpr auto LastPurchaseTimeKey = "LastPurchaseTime";
constexpr auto TimeWasFixedKey = "FixLastPurchaseTime";
constexpr auto TransactionsKey = "PurchaseTransactions";
constexpr auto TotalValueKey = "TotalPurchaseValue";
constexpr auto MaxValueKey = "MaxPurchaseValue";
constexpr auto BeginnerKey = "BeginnerPurchased";

constexpr double CentsPerUnit = 100;

// The end is kept in UTC, so that a change of zone neither adds time nor takes any.
std::string SubscriptionEndKey(std::string_view productId)
{
    return Format("SubscriptionEnd_{0}", productId);
}

bool IsRunning(std::string_view productId)
{
    // At the exact moment of the end the subscription is already over.
    return Clock::UtcNow() < PlayerPrefsUtil::GetDateTime(SubscriptionEndKey(productId));
}

void Extend(std::string_view productId, TimeSpan period)
{
    const std::string key = SubscriptionEndKey(productId);
    // Adds to whichever is later, the stored end or now. Renewing a 30-day period with 3 days left
    // gives 33 days, and renewing after it has lapsed gives 30 from now.
    PlayerPrefsUtil::SetDateTime(key, std::max(PlayerPrefsUtil::GetDateTime(key), Clock::UtcNow()) + period);
}
} // namespace

bool IAPManager::RecordPurchase(const StorePurchase& purchase)
{
    std::vector<std::string> transactions = PlayerPrefsUtil::GetStringList(TransactionsKey);
    // A transaction that is already listed changes nothing, and the false tells CompletePurchase
    // not to grant the goods again.
    if (std::ranges::count(transactions, purchase.m_TransactionId) > 0)
        return false;
    transactions.push_back(purchase.m_TransactionId);
    PlayerPrefsUtil::SetStringList(TransactionsKey, transactions);

    SetIsPurchaseUser(true);
    PlayerPrefsUtil::SetDateTime(LastPurchaseTimeKey, Clock::Now());
    const double total = GetTotalPurchaseValue() + purchase.m_Price;
    // Rounds to whole cents, so that errors of binary fractions do not pile up: 0.1 + 0.2 is
    // stored as 0.3 and not as 0.30000000000000004.
    PlayerPrefsUtil::SetDouble(TotalValueKey, std::round(total * CentsPerUnit) / CentsPerUnit);
    PlayerPrefsUtil::SetDouble(MaxValueKey, std::max(GetMaxValuePurchaseData(), purchase.m_Price));
    if (purchase.m_ProductId == BeginnerOfferID)
        PlayerPrefsUtil::SetBool(BeginnerKey, true);
    if (purchase.IsSubscription())
        Extend(purchase.m_ProductId, purchase.m_Period);
    return true;
}

bool IAPManager::IsPurchaseUser() const
{
    return PlayerPrefsUtil::GetBool(PayerKey);
}

void IAPManager::SetIsPurchaseUser(bool hasPaid)
{
    PlayerPrefsUtil::SetBool(PayerKey, hasPaid);
}

DateTime IAPManager::GetLastPurchaseTime() const
{
    // Someone who has not paid gets the minimum date, whatever is stored.
    return IsPurchaseUser() ? PlayerPrefsUtil::GetDateTime(LastPurchaseTimeKey, DateTime::MinValue())
                            : DateTime::MinValue();
}

void IAPManager::FixLastPurchaseTime()
{
    // Meant for payers without a list of transactions. Where the list exists, RecordPurchase has
    // written a time itself, and the flag keeps later calls from moving the date again.
    if (!IsPurchaseUser() || PlayerPrefsUtil::GetBool(TimeWasFixedKey) || PlayerPrefsUtil::Exists(TransactionsKey))
        return;
    PlayerPrefsUtil::SetDateTime(LastPurchaseTimeKey, Clock::Now());
    PlayerPrefsUtil::SetBool(TimeWasFixedKey, true);
}

double IAPManager::GetTotalPurchaseValue() const
{
    return PlayerPrefsUtil::GetDouble(TotalValueKey);
}

double IAPManager::GetMaxValuePurchaseData() const
{
    return PlayerPrefsUtil::GetDouble(MaxValueKey);
}

bool IAPManager::IsBeginnerPurchased() const
{
    return PlayerPrefsUtil::GetBool(BeginnerKey);
}

bool IAPManager::IsSubscribed() const
{
    return IsRunning(SubscriptionID);
}

bool IAPManager::IsADFreeSubscribed() const
{
    return IsRunning(ADFreeSubscriptionID);
}
