#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// The two ad networks that bid ahead of the mediation. The first is asked for its bids; the second needs only to know
// the game's store page.
class BiddingService
{
public:
    using Error = std::optional<std::string>;

    struct Options
    {
        std::string m_AppId;
        std::string m_MediationName;
        bool m_IsLogging = false;
        bool m_HasCustomMraidPolicy = false;
        std::vector<std::string> m_MraidVersions;
    };

    struct Bid
    {
        bool m_IsMade = false;
        // The bid, which only the mediation can read, or else why there is none.
        std::string m_Text;
    };

    virtual ~BiddingService() = default;

    virtual Error Start(const Options& options) = 0;
    virtual bool IsInitialized() const = 0;
    // `size` is zero for an ad that takes the screen as it is.
    virtual void RequestBid(const std::string& slotId, Vec2Int size, Callback<void(const Bid&)> done) = 0;

    virtual Error SetStoreUrl(const std::string& url) = 0;
};
