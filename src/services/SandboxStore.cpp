/*
 * Sells catalogue products through a confirmation sheet. A purchase goes from the lookup to the
 * sheet, then to Decide with the player's answer, and on to Sell if the service works. Failures
 * and cancellations take the same callback as sales, with an otherwise nearly empty purchase. The
 * sale count lives in the persistent store, so transaction numbers go on across runs.
 */
#include "services/SandboxStore.h"

#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/storage/Store.h"
#include "services/SandboxStoreSheet.h"

#include <algorithm>

namespace
{
constexpr auto SalesKey = "sandbox_store_sales";
constexpr auto Currency = "USD";

double SubscriptionDays(std::string_view productId)
{
    return Settings::Value("store.subscription_days")[productId].AsDouble();
}

StorePurchase Unsold(StorePurchase::Result result, std::string_view productId)
{
    StorePurchase purchase;
    purchase.m_Result = result;
    purchase.m_ProductId = productId;
    return purchase;
}
} // namespace

SandboxStore::SandboxStore()
{
    // Without a readable catalogue the list stays empty: no product has a price and every purchase
    // fails.
    if (auto listings = FromJson<std::vector<Listing>>(Resources::LoadText(Catalogue).value_or("")))
        m_Listings = std::move(*listings);
}

const SandboxStore::Listing* SandboxStore::Find(std::string_view productId) const
{
    const auto found = std::ranges::find(m_Listings, productId, &Listing::m_ID);
    return found != m_Listings.end() ? &*found : nullptr;
}

std::optional<std::string> SandboxStore::PriceText(std::string_view productId) const
{
    const Listing* listing = Find(productId);
    // A price of 5 gives "$5.00"; an unknown product gives no text.
    return listing ? std::optional(Format("${0:F2}", listing->m_Price)) : std::nullopt;
}

void SandboxStore::Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult)
{
    const Listing* listing = Find(productId);
    // The sheet is opened only for a known product, so an unknown one fails without showing
    // anything.
    SandboxStoreSheet* sheet = listing ? SandboxStoreSheet::Open() : nullptr;
    if (!sheet)
    {
        // Posted rather than called here, so the result comes after Purchase has returned, as it
        // does on the other paths. The failure holds its own copy of the id.
        m_Behaviour.Later(
            [onResult, failure = Unsold(StorePurchase::Result::Failed, productId)] { onResult(failure); });
        return;
    }
    sheet->Describe(listing->m_Title, *PriceText(productId), SubscriptionDays(productId));
    // The pointer captured here stays good while the sheet is open, because m_Listings is filled
    // in the constructor and not changed afterwards.
    sheet->Ask({this, [=, this](bool isConfirmed) { Decide(*listing, isConfirmed, onResult); }});
}

void SandboxStore::Decide(const Listing& listing, bool isConfirmed, Callback<void(const StorePurchase&)> onResult) const
{
    using enum StorePurchase::Result;
    // A confirmed purchase follows the service's setting and gets no result if it is silent. A
    // cancellation is reported whatever the setting.
    if (isConfirmed)
        m_Behaviour.Answer([=, this](bool works) { onResult(works ? Sell(listing) : Unsold(Failed, listing.m_ID)); });
    else
        m_Behaviour.Later([=] { onResult(Unsold(Cancelled, listing.m_ID)); });
}

StorePurchase SandboxStore::Sell(const Listing& listing) const
{
    // A count and not a random draw, which the same seed would repeat after a restart.
    const int sale = SaturatingAdd(Store::GetInt(SalesKey), 1);
    Store::SetInt(SalesKey, sale);

    // Sale 42 becomes "sandbox-000042". The count is stored before the receipt is written, so the
    // next sale moves on to a new number.
    const std::string transactionId = Format("sandbox-{0:D6}", sale);
    const Json receipt = Json::Object({{"transaction", transactionId},
                                       {"product", listing.m_ID},
                                       {"price", listing.m_Price},
                                       {"currency", Currency}});
    m_Behaviour.Record(receipt);
    return {.m_Result = StorePurchase::Result::Completed,
            .m_ProductId = listing.m_ID,
            .m_TransactionId = transactionId,
            .m_Receipt = receipt.Dump(),
            .m_Price = listing.m_Price,
            .m_Currency = Currency,
            .m_Period = TimeSpan::FromDays(SubscriptionDays(listing.m_ID))};
}
