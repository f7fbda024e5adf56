/*
 * Takes a full-screen ad from request to close. Show() logs the request, then either answers with
 * a reason for refusal or hands over to Run(), which puts up a SampleAd panel, takes the stage and
 * ties the panel's signals to the mediation events. The ad starts in a later callback, which holds
 * the game and counts the impression. Closing frees the stage at once, but the game waits until
 * the panel has faded.
 */
#include "services/ads/AdStage.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "services/ads/AdMarket.h"
#include "services/ads/SampleAd.h"

namespace
{
constexpr auto PauseSource = "ad";

// The first reason in this order wins: with the service down and no ad loaded, the answer is
// Unavailable, not NotReady.
std::optional<MediationError> Refusal(bool works, bool hasAd, bool isStageTaken)
{
    if (!works)
        return MediationError{AdErrorCode::Unavailable, "The service is unavailable"};
    if (!hasAd)
        return MediationError{AdErrorCode::NotReady, "The ad is not ready"};
    if (isStageTaken)
        return MediationError{AdErrorCode::AlreadyShowing, "Another ad is showing"};
    return std::nullopt;
}
} // namespace

void AdStage::Show(const Request& request, AdMarket& market, const MediationEvents& events)
{
    const ServiceBehaviour& behaviour = market.Behaviour();
    // A request without an ad is refused below, yet the failure event still has to carry one, so
    // it is made from the unit and kind.
    MediatedAd ad = request.m_Ad.value_or(MediatedAd{request.m_UnitId, EnumName(request.m_Kind)});
    ad.m_Placement = request.m_Placement;

    const Json params =
        Json::Object({{"unit", ad.m_UnitId}, {"placement", ad.m_Placement}, {"custom_data", request.m_CustomData}});
    market.Record("show", params);

    if (const auto refusal = Refusal(behaviour.Works(), request.m_Ad.has_value(), m_IsTaken))
        behaviour.Answer([&events, ad, error = *refusal](bool) { events.m_DisplayFailed.Raise(ad, error); });
    else
        Run(request.m_Kind, ad, market, events);
}

void AdStage::Run(AdKind kind, const MediatedAd& ad, AdMarket& market, const MediationEvents& events)
{
    const Ref<SampleAd> panel = Instantiate<SampleAd>("Services/SampleAd", &World::Instance().Root());
    if (!panel)
    {
        // m_IsTaken is not set yet, so a panel that cannot be made does not block the next show.
        const MediationError error{AdErrorCode::Unspecified, "The ad cannot be drawn"};
        market.Behaviour().Later([&events, ad, error] { events.m_DisplayFailed.Raise(ad, error); });
        return;
    }

    m_IsTaken = true;
    panel->Present(kind, m_ShowCount++);
    panel->m_Clicked.Connect(this, [&events, ad] { events.m_Clicked.Raise(ad); });
    panel->m_Watched.Connect(this, [&events, ad] { events.m_RewardReceived.Raise(ad); });
    panel->m_Closed.Connect(this, [this, &events, ad] {
        // Freed before the event, so that a listener may call Show() from within it and not get
        // AlreadyShowing.
        m_IsTaken = false;
        events.m_Hidden.Raise(ad);
    });
    // Whoever hears of the close may start the next ad, and then the game stays held.
    panel->m_Gone.Connect(this, [this] { HoldGame(m_IsTaken); });

    market.Behaviour().Later(Callback<void()>(panel, [this, &market, &events, ad, panel] {
        HoldGame(true);
        panel->Play();
        market.CountImpression(ad);
        events.m_Displayed.Raise(ad);
        events.m_RevenuePaid.Raise(ad);
    }));
}

void AdStage::HoldGame(bool isHeld)
{
    // Focus goes before the pause sets in and comes back after it has ended.
    World& world = World::Instance();
    if (isHeld)
        world.SetFocus(PauseSource, false);
    world.SetPaused(PauseSource, isHeld);
    if (!isHeld)
        world.SetFocus(PauseSource, true);
}
