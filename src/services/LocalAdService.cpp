/*
 * Answers ad requests from the simulated market and reports them through the events of each kind.
 * A load puts its fill in m_ReadyAds under kind and unit, where IsReady and AdInfo look it up
 * until Show takes it out. Banners go their own way: each unit has at most one in m_Banners, which
 * draws on the market itself and raises the banner events.
 */
#include "services/LocalAdService.h"

#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "services/ads/AdMarket.h"
#include "services/ads/AdStage.h"
#include "services/ads/MediationDebugger.h"
#include "services/ads/SampleBanner.h"

namespace
{
constexpr double StartSeconds = 0.1;
// Width over height.
constexpr float TabletAspect = 0.7f;

const char* YesOrNo(bool fact)
{
    return fact ? "yes" : "no";
}
} // namespace

void LocalAdService::SetExtraParameter(const std::string& key, const std::string& value)
{
    m_Market->Record("extra_parameter", Json::Object({{key, value}}));
}

void LocalAdService::Start(Callback<void(const std::string&)> onStarted)
{
    // Starting cannot fail. A failing service shows it in its loads.
    const auto start = [this, onStarted = std::move(onStarted)](bool) {
        // Set before the callback, so that a listener asking IsInitialized from inside it gets
        // true.
        m_IsStarted = true;
        onStarted("Unknown");
    };
    m_Market->Behaviour().Answer(Callback<void(bool)>(&m_Owner, start), StartSeconds);
}

bool LocalAdService::IsTablet() const
{
    // A canvas of 1080 by 1920 gives 0.56 and is a phone; 1536 by 2048 gives 0.75 and is a tablet.
    const Vec2 canvas = World::Instance().CanvasSize();
    return canvas.x / canvas.y > TabletAspect;
}

void LocalAdService::ShowMediationDebugger()
{
    auto* view = Instantiate<MediationDebugger>("Services/MediationDebugger", &World::Instance().Root());
    if (!view)
        return;
    // Passed as a function, so the facts hold the state at the time the view calls it, not at the
    // time it opened.
    view->Show(*m_Market, [this] {
        return std::vector<MediationDebugger::Fact>{
            {"Service", Settings::Text("services.ads")},
            {"Started", YesOrNo(m_IsStarted)},
            {"User consent", YesOrNo(m_Options.m_HasUserConsent)},
            {"Verbose logging", YesOrNo(m_Options.m_IsVerbose)},
            {"Market price", Format("${0:F2} eCPM", AdMarket::Price())},
        };
    });
}

void LocalAdService::SetLocalExtraParameter(AdKind, const std::string& unitId, const std::string& key,
                                            const std::string& value)
{
    m_Market->Record("local_extra_parameter", Json::Object({{"unit", unitId}, {key, value}}));
}

void LocalAdService::Load(AdKind kind, const std::string& unitId)
{
    // Kind and unit are captured by value, because the caller's string may be gone when the answer
    // comes.
    const auto onAnswer = [this, kind, unitId](const AdMarket::LoadResult& result) {
        if (const auto* error = std::get_if<MediationError>(&result))
            return Events(kind).m_LoadFailed.Raise(unitId, *error);
        // Stored before the event is raised, so a listener can call Show at once. A second fill
        // for the same kind and unit replaces the first.
        m_ReadyAds[{kind, unitId}] = std::get<MediatedAd>(result);
        Events(kind).m_Loaded.Raise(std::get<MediatedAd>(result));
    };
    m_Market->Load(kind, unitId, {&m_Owner, onAnswer});
}

bool LocalAdService::IsReady(AdKind kind, const std::string& unitId) const
{
    return m_ReadyAds.contains({kind, unitId});
}

std::optional<MediatedAd> LocalAdService::AdInfo(AdKind kind, const std::string& unitId) const
{
    // A lookup must not add an entry: IsReady goes by the key alone and would take an empty ad for
    // a loaded one.
    const auto found = m_ReadyAds.find({kind, unitId});
    return found == m_ReadyAds.end() ? std::nullopt : std::optional(found->second);
}

void LocalAdService::Show(AdKind kind, const std::string& unitId, const std::string& placement,
                          const std::string& customData)
{
    // The ad is copied into the request before its entry goes, so one fill serves one show. With
    // nothing loaded the request carries no ad, and the stage is still called.
    const AdStage::Request request{kind, unitId, LocalAdService::AdInfo(kind, unitId), placement, customData};
    m_ReadyAds.erase({kind, unitId});
    Global<AdStage>().Show(request, *m_Market, Events(kind));
}

void LocalAdService::CreateBanner(const std::string& unitId, BannerPlace place)
{
    // Must come first: the assignment below overwrites the entry through which the old banner can
    // be destroyed.
    DestroyBanner(unitId);
    m_Banners[unitId] = SampleBanner::Create(unitId, place, *m_Market, Events(AdKind::BANNER));
}

void LocalAdService::SetBannerBackgroundColor(const std::string& unitId, Color color)
{
    // A unit without a banner yields a null entry, and the call does nothing.
    if (SampleBanner* banner = m_Banners[unitId])
        banner->SetBackground(color);
}

void LocalAdService::SetBannerCustomData(const std::string&, const std::string& customData)
{
    m_Market->Record("banner_custom_data", Json::Object({{"custom_data", customData}}));
}

void LocalAdService::ShowBanner(const std::string& unitId)
{
    if (SampleBanner* banner = m_Banners[unitId])
        banner->SetWanted(true);
}

void LocalAdService::HideBanner(const std::string& unitId)
{
    if (SampleBanner* banner = m_Banners[unitId])
        banner->SetWanted(false);
}

void LocalAdService::DestroyBanner(const std::string& unitId)
{
    // The entry is emptied before the node is destroyed, so a second call finds nothing to
    // destroy.
    if (SampleBanner* banner = std::exchange(m_Banners[unitId], nullptr))
        banner->DestroyNode();
}
