/*
 * Drives a creature through a chain of timed states: rise, fly, an optional skill, landing and
 * idle. `Show` resets the view and either seats it at once or leaves the flight to
 * `UpdateFireFlyCell`. The view itself stays at its cell while the body, `m_Rect`, travels to the
 * view's origin. The counter appears only once the creature sits, and then follows progress events
 * for its own type.
 */
#include "board/effects/FireFlyAni.h"

#include "app/core/EventManager.h"
#include "board/ArcadeAssetManager.h"
#include "engine/core/Random.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Mask.h"

#include <algorithm>

REGISTER_COMPONENT(FireFlyAni);

namespace
{
// The count of pairs is drawn over the creature.
constexpr int CreatureOrder = 1;
constexpr int CounterOrder = 2;
constexpr int GuideCreatureOrder = 6;
constexpr int GuideCounterOrder = 7;

constexpr int MaxStars = 5;
constexpr int GestureTrack = 1;

constexpr float RiseSeconds = 0.55f;
constexpr float FlySeconds = 0.5f;
constexpr float SkillSeconds = 1;
constexpr float DropSeconds = 0.7f;
constexpr float CantMoveSeconds = 0.7f;

// Where a new one comes from, in world units.
constexpr float EnterX = 3;
constexpr float EnterMaxY = 3;

// How far within the board's edge a cell's centre is when its creature shows in full.
constexpr float FadeDistance = 45;
} // namespace

void FireFlyAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Rect, m_BatAni, m_GhostAni, m_ProgressAni);
}

void FireFlyAni::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::FireFlyUpdateProgress, this, &FireFlyAni::RemoveStar);
}

void FireFlyAni::Show(FireFlyType fireFlyType, bool isAni, bool isGuide)
{
    // Steps that are still waiting from an earlier use would otherwise carry on with the new
    // creature.
    CancelEverything();
    m_FireFlyType = fireFlyType;
    m_FireFlyState = FireFlyState::Static;
    // Looked up on each show, as a pooled view can come back under another parent.
    m_Viewport = GetComponentInParents<Mask>();
    ShowSkeleton();
    SetIsGuide(isGuide);
    m_ProgressAni->SetActive(false);
    m_ProgressAni->ClearTracks();
    if (isAni)
        return;

    m_Rect->SetAnchoredPosition({});
    // `PlayIdle` skips its loop if the state is already `Idle`, so the reset to `Static` above has
    // to come first.
    PlayIdle();
    ShowStar(false);
}

void FireFlyAni::ShowSkeleton()
{
    const bool isGhost = m_FireFlyType == FireFlyType::SuperIce;
    m_GhostAni->SetActive(isGhost);
    m_BatAni->SetActive(!isGhost);
    m_BatAni->SetSkin(m_FireFlyType == FireFlyType::Common ? "purple" : "blue");
    m_Ani = isGhost ? m_GhostAni : m_BatAni;
    m_Ani->ClearTracks();
}

void FireFlyAni::SetIsGuide(bool isGuide)
{
    m_IsGuide = isGuide;
    for (Rig* creature : {m_BatAni.Get(), m_GhostAni.Get()})
        creature->SetSorting(SortingLayer::UI, isGuide ? GuideCreatureOrder : CreatureOrder);
    m_ProgressAni->SetSorting(SortingLayer::UI, isGuide ? GuideCounterOrder : CounterOrder);
}

// Drawn over all cells, the creature and its count are not clipped with them, so they fade as they are scrolled away.
void FireFlyAni::OnLateUpdate()
{
    // The larger share counts, so a creature in flight stays visible while either its cell or its
    // body is in view.
    const float alpha = m_IsGuide ? 1 : std::max(ShareInView(*this), ShareInView(*m_Rect));
    if (m_Ani)
        m_Ani->SetAlpha(alpha);
    m_ProgressAni->SetAlpha(alpha);
}

float FireFlyAni::ShareInView(const SceneObject& node) const
{
    if (!m_Viewport)
        return 1;
    const Rect window = m_Viewport->Window(m_Viewport->LocalRect());
    const float y = m_Viewport->WorldToLocal(node.WorldPosition()).y;
    // Measured to the nearer edge: a centre 22.5 inside gives 0.5, one 45 or more inside gives 1,
    // and one on or beyond the edge gives 0.
    return std::clamp(std::min(window.max.y - y, y - window.min.y) / FadeDistance, 0.0f, 1.0f);
}

bool FireFlyAni::ShowStar(bool isRemove)
{
    if (m_FireFlyType == FireFlyType::None)
        return false;
    const int count = ArcadeAssetManager::Instance().GetFireFlyRemainPairNum(m_FireFlyType);
    // The count is stored in either case, but only a removal stops when nothing has changed. A
    // landing must draw the count even if the number is the same, because `Show` has hidden it.
    if (std::exchange(m_StarNum, count) == count && isRemove)
        return false;

    // A count above five leaves the counter as it is, so after `Show` it stays hidden until the
    // count comes down to five.
    if (count > 0 && count <= MaxStars)
    {
        m_ProgressAni->SetActive(true);
        m_ProgressAni->Loop(std::to_string(count));
    }
    return true;
}

void FireFlyAni::RemoveStar(EventInfo& info)
{
    // The type is compared first, so events for other types do not touch the stored count. The
    // gesture has its own track and leaves the looping number in place.
    if (info.Value.As<FireFlyType>() == m_FireFlyType && ShowStar(true))
        m_ProgressAni->Queue("jian1", GestureTrack);
}

void FireFlyAni::UpdateFireFlyCell(FireFlyType fireFlyType, Vec2 startPos, bool isFind, bool isGuide)
{
    Show(fireFlyType, true, isGuide);
    // `Show` has already cancelled the old steps, so the creature has nothing more to do.
    if (fireFlyType == FireFlyType::None)
        return;
    if (isFind)
        PlayEnter();
    else
        PlayFind(startPos);
}

void FireFlyAni::PlayEnter()
{
    m_Rect->SetWorldPosition({Random::Chance(0.5f) ? EnterX : -EnterX, Random::Range(0.0f, EnterMaxY)});
    PlayFly();
}

void FireFlyAni::PlayFind(Vec2 startPos)
{
    m_Rect->SetWorldPosition(startPos);
    PlayRise();
}

void FireFlyAni::PlayRise()
{
    PlayOnce(FireFlyState::Rise, "take off", RiseSeconds, [this] { PlayFly(); });
}

void FireFlyAni::PlayFly()
{
    m_FireFlyState = FireFlyState::Fly;
    m_Ani->Loop("flyloop");
    // The target is the body's origin within the view, which is its cell. `Common` lands directly;
    // the other types play their skill first.
    Animate().Append(m_Rect->MoveTo({}, FlySeconds)).Then([this] {
        if (m_FireFlyType == FireFlyType::Common)
            PlayDrop();
        else
            PlaySkillIce();
    });
}

void FireFlyAni::PlaySkillIce()
{
    PlayOnce(FireFlyState::Skill_Ice, "releaseskill", SkillSeconds, [this] { PlayDrop(); });
}

void FireFlyAni::PlayDrop()
{
    PlayOnce(FireFlyState::Drop, "landing", DropSeconds, [this] {
        PlayIdle();
        ShowStar(false);
    });
}

void FireFlyAni::PlayIdle()
{
    // A creature that is already idle does not restart its loop.
    if (m_FireFlyType != FireFlyType::None && std::exchange(m_FireFlyState, FireFlyState::Idle) != FireFlyState::Idle)
        m_Ani->Loop("landingloop");
}

void FireFlyAni::PlayCantMove()
{
    // Only a seated creature reacts, so a tap cannot break the flight chain, nor restart the
    // gesture while it plays.
    if (m_FireFlyState == FireFlyState::Idle)
        PlayOnce(FireFlyState::CantMove, "clickwrong", CantMoveSeconds, [this] { PlayIdle(); });
}

void FireFlyAni::PlayOnce(FireFlyState state, std::string_view clip, float seconds, Action next)
{
    m_FireFlyState = state;
    m_Ani->Play(clip);
    // The next step follows after the given seconds, not at the end of the clip, so the constants
    // must suit the clips.
    Invoke(seconds, std::move(next));
}

Vec2 FireFlyAni::GetPosition() const
{
    return m_Rect->WorldPosition();
}

void FireFlyAni::Recycle()
{
    // Without a type, a pooled view ignores progress events, since `ShowStar` returns false for
    // it.
    m_FireFlyType = FireFlyType::None;
    m_FireFlyState = FireFlyState::Static;
    ArcadeAssetManager::Instance().RecycleFireFlyAni(this);
}
