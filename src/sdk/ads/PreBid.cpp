/*
 * Asks the bidding service for a header bid on one slot and gives the answer to the mediation as a
 * local extra parameter before the caller's next step runs.
 */
#include "sdk/ads/PreBid.h"

#include "engine/core/Format.h"
#include "sdk/core/ZorvLogger.h"
#include "services/BiddingService.h"

namespace Zorvane
{
void PreBid::Run(const Owner* owner, Action then) const
{
    ZorvLogger::Log(Format("Header bid requested for {0}", m_SlotId));
    // The lambda holds its own copy of the request, so a late answer does not depend on this
    // object.
    const auto onAnswer = [request = *this, then = std::move(then)](const BiddingService::Bid& bid) {
        ZorvLogger::Log(bid.m_IsMade ? Format("Header bid made for {0}", request.m_SlotId)
                                     : Format("No header bid for {0}: {1}", request.m_SlotId, bid.m_Text));
        const char* key = bid.m_IsMade ? AdService::BidResponseKey : AdService::BidErrorKey;
        Provided<AdService>().SetLocalExtraParameter(request.m_Kind, request.m_UnitId, key, bid.m_Text);
        then();
    };
    Provided<BiddingService>().RequestBid(m_SlotId, m_Size, {owner, onAnswer});
}
} // namespace Zorvane
