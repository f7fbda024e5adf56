#pragma once

#include "services/AdService.h"

class AdMarket;

// The screen as full-screen ads take it, one at a time. While one is up the game is paused and has no focus, though
// its frames go on.
class AdStage : public Owner
{
public:
    struct Request
    {
        AdKind m_Kind = AdKind::INTER;
        std::string m_UnitId;
        // Nothing if the unit has no ad ready.
        std::optional<MediatedAd> m_Ad;
        std::string m_Placement;
        std::string m_CustomData;
    };

    // The panel is there, and stops the pointer, at once; all events come later. `market` and `events` must outlive
    // the show.
    void Show(const Request& request, AdMarket& market, const MediationEvents& events);

private:
    void Run(AdKind kind, const MediatedAd& ad, AdMarket& market, const MediationEvents& events);
    void HoldGame(bool isHeld);

    bool m_IsTaken = false;
    int m_ShowCount = 0;
};
