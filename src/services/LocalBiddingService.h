#pragma once

#include "services/BiddingService.h"
#include "services/ServiceBehaviour.h"

// Header bidding that bids on everything. Its bids have no effect on the simulated market.
class LocalBiddingService : public BiddingService
{
public:
    Error Start(const Options& options) override;
    bool IsInitialized() const override { return m_IsStarted; }
    void RequestBid(const std::string& slotId, Vec2Int size, Callback<void(const Bid&)> done) override;
    Error SetStoreUrl(const std::string& url) override;

private:
    Error ErrorIfFailing() const;

    ServiceBehaviour m_Behaviour{"ad_bidding"};
    bool m_IsStarted = false;
};
