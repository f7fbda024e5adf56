#pragma once

#include "services/AdService.h"

namespace Zorvane
{
// A header bid that is fetched ahead of a load, for the mediation to weigh against its own networks.
struct PreBid
{
    // Hands the bid, or the reason for its lack, to the mediation and goes on with `then`. Nothing comes of it once
    // `owner` has died.
    void Run(const Owner* owner, Action then) const;

    AdKind m_Kind;
    std::string m_UnitId;
    std::string m_SlotId;
    Vec2Int m_Size;
};
} // namespace Zorvane
