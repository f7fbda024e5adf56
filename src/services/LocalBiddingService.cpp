/*
 * Makes up a bid for each request, and lets the simulated behaviour decide whether it or an error
 * is delivered.
 */
#include "services/LocalBiddingService.h"

#include "engine/core/Format.h"

namespace
{
constexpr double BidSeconds = 0.1;
constexpr auto Unavailable = "The service is unavailable";
} // namespace

BiddingService::Error LocalBiddingService::Start(const Options&)
{
    m_IsStarted = m_Behaviour.Works();
    return ErrorIfFailing();
}

void LocalBiddingService::RequestBid(const std::string& slotId, Vec2Int size, Callback<void(const Bid&)> done)
{
    // Slot "abc" at 320 by 50 bids "abc 320x50".
    const std::string bid = Format("{0} {1}x{2}", slotId, size.x, size.y);
    m_Behaviour.Answer(
        [bid, done = std::move(done)](bool works) {
            done({works, works ? bid : Unavailable});
        },
        BidSeconds);
}

BiddingService::Error LocalBiddingService::SetStoreUrl(const std::string&)
{
    return ErrorIfFailing();
}

BiddingService::Error LocalBiddingService::ErrorIfFailing() const
{
    // A silent failure returns no error, so after Start only IsInitialized tells of it.
    return m_Behaviour.Works() || m_Behaviour.IsSilent() ? Error() : Unavailable;
}
