/*
 * Lends out small animated views from pools and answers questions about the level in play. A Use
 * method takes a view from its pool, filling the pool first if that has not happened yet; the
 * matching Recycle method stops whatever the view is doing and gives it back. SetCurrentLevel
 * swaps the level that the answers are read from, clears the started flag and fills the pools
 * ahead of play. The flag is raised by the ArcadeStart event.
 */
#include "board/ArcadeAssetManager.h"

#include "app/core/EventManager.h"
#include "app/core/MonoObjPool.h"
#include "board/effects/ADFreePrivilegeAni.h"
#include "board/effects/AirplaneAni.h"
#include "board/effects/ElimCrossAni.h"
#include "board/effects/FireFlyAni.h"
#include "board/effects/FloorAni.h"
#include "board/effects/FrogHeartAni.h"
#include "board/effects/LetterBoxAni.h"
#include "board/effects/OBParticleAni.h"
#include "board/effects/ObstacleBreakAni.h"
#include "board/effects/PlanetAni.h"
#include "board/effects/StarLight.h"
#include "board/effects/StoneAni.h"
#include "board/effects/TargetNumAni.h"
#include "board/effects/WeakSlimeAni.h"
#include "board/effects/WebAni.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

REGISTER_COMPONENT(ArcadeAssetManager);

namespace
{
constexpr auto LayoutPath = "Prefab/Board/ArcadeAssetManager";
constexpr Vec2 PairParticlePosition{-2, 20};
// An effect goes back to its pool this long after it starts, so one that lasts longer is cut off.
constexpr float ParticleSeconds = 0.5f;
} // namespace

ArcadeAssetManager& ArcadeAssetManager::Instance()
{
    if (!CheckInstance())
        Instantiate(LayoutPath, nullptr);
    // Qualified, since a plain Instance() would call this method again without end.
    return MonoSingleton::Instance();
}

void ArcadeAssetManager::Bind(Fields& fields)
{
    // The strings are the keys of the layout's fields, so a renamed one must change there too. The
    // counts and the parking stay in code.
    MonoSingleton::Bind(fields);
    fields("m_PlanetPool", m_PlanetPool.m_Objects);
    fields("m_SlimeWeakPool", m_SlimeWeakPool.m_Objects);
    fields("m_LetterBoxPool", m_LetterBoxPool.m_Objects);
    fields("m_TargetNumPool", m_TargetNumPool.m_Objects);
    fields("m_FrogHeartPool", m_FrogHeartPool.m_Objects);
    fields("m_FireFlyPool", m_FireFlyPool.m_Objects);
    fields("m_WebPool", m_WebPool.m_Objects);
    fields("m_FloorPool", m_FloorPool.m_Objects);
    fields("m_StonePool", m_StonePool.m_Objects);
    fields("m_PairParticlePool", m_PairParticlePool.m_Objects);
    fields("m_LineParticlePool", m_LineParticlePool.m_Objects);
    fields("m_OBParticlePool", m_OBParticlePool.m_Objects);
    fields("m_StarLightPool", m_StarLightPool.m_Objects);
    fields("m_AirplanePool", m_AirplanePool.m_Objects);
    fields("m_ObstacleBreakPool", m_ObstacleBreakPool.m_Objects);
    fields("m_ElimCrossPool", m_ElimCrossPool.m_Objects);
    fields("m_ADFreePrivilegePool", m_ADFreePrivilegePool.m_Objects);
}

void ArcadeAssetManager::OnInit()
{
    // SetCurrentLevel lowers the flag again, so it holds from this event until the next level is
    // set.
    EventManager::Instance().RegisterEvent(EventName::ArcadeStart, this, [this] { m_HasLevelStarted = true; });
}

// Init runs on the first call alone, because the exchange sets the flag and gives its old value:
// false the first time, true afterwards. The layout must have bound m_Objects by then.
MonoObjPool& ArcadeAssetManager::Pool::Filled()
{
    if (!std::exchange(m_IsFilled, true))
        m_Objects->Init(m_DefaultNum, m_Parked == Parked::Inactive);
    return *m_Objects;
}

// View must be the class of the pool's objects, since the result is dereferenced unchecked.
template <class View>
View& ArcadeAssetManager::Use(Pool& pool, const SceneObject* parent)
{
    return *pool.Filled().UseObject<View>(parent);
}

void ArcadeAssetManager::Recycle(Pool& pool, SceneObject* view)
{
    if (!view)
        return;
    // Cancelled before it is handed back, or an old tween or delayed call could act on the view
    // once another caller has it.
    view->CancelEverything();
    pool.Filled().RecycleObject(view);
}

// As with the Use methods below, the reference is the caller's until the view is recycled; after
// that the pool may lend the same object to someone else.
PlanetAni& ArcadeAssetManager::UsePlanetAni(const SceneObject* parent)
{
    return Use<PlanetAni>(m_PlanetPool, parent);
}

WeakSlimeAni& ArcadeAssetManager::UseSlimeWeakAni(const SceneObject* parent)
{
    return Use<WeakSlimeAni>(m_SlimeWeakPool, parent);
}

LetterBoxAni& ArcadeAssetManager::UseLetterBoxAni(const SceneObject* parent)
{
    return Use<LetterBoxAni>(m_LetterBoxPool, parent);
}

TargetNumAni& ArcadeAssetManager::UseTargetNumAni(const SceneObject* parent)
{
    return Use<TargetNumAni>(m_TargetNumPool, parent);
}

FrogHeartAni& ArcadeAssetManager::UseFrogHeartAni(const SceneObject* parent)
{
    return Use<FrogHeartAni>(m_FrogHeartPool, parent);
}

FireFlyAni& ArcadeAssetManager::UseFireFlyAni(const SceneObject* parent)
{
    return Use<FireFlyAni>(m_FireFlyPool, parent);
}

WebAni& ArcadeAssetManager::UseWebAni(const SceneObject* parent)
{
    return Use<WebAni>(m_WebPool, parent);
}

FloorAni& ArcadeAssetManager::UseFloorAni(const SceneObject* parent)
{
    return Use<FloorAni>(m_FloorPool, parent);
}

StoneAni& ArcadeAssetManager::UseStoneAni(const SceneObject* parent)
{
    return Use<StoneAni>(m_StonePool, parent);
}

OBParticleAni& ArcadeAssetManager::UseOBParticleObj(const SceneObject* parent)
{
    return Use<OBParticleAni>(m_OBParticlePool, parent);
}

StarLight& ArcadeAssetManager::UseStarLight(const SceneObject* parent)
{
    return Use<StarLight>(m_StarLightPool, parent);
}

AirplaneAni& ArcadeAssetManager::UseAirplaneAni(const SceneObject* parent)
{
    return Use<AirplaneAni>(m_AirplanePool, parent);
}

ObstacleBreakAni& ArcadeAssetManager::UseObstacleBreakAni(const SceneObject* parent)
{
    return Use<ObstacleBreakAni>(m_ObstacleBreakPool, parent);
}

ElimCrossAni& ArcadeAssetManager::UseElimCrossAni(const SceneObject* parent)
{
    return Use<ElimCrossAni>(m_ElimCrossPool, parent);
}

// SetCurrentLevel leaves this pool out, so the first call here fills it.
ADFreePrivilegeAni& ArcadeAssetManager::UseADFreePrivilegeAni(const SceneObject* parent)
{
    return Use<ADFreePrivilegeAni>(m_ADFreePrivilegePool, parent);
}

// The parameter's class decides the pool, here and below, so a view cannot go back among those of
// another kind.
void ArcadeAssetManager::RecyclePlanetAni(PlanetAni* view)
{
    Recycle(m_PlanetPool, view);
}

void ArcadeAssetManager::RecycleSlimeAni(WeakSlimeAni* view)
{
    Recycle(m_SlimeWeakPool, view);
}

void ArcadeAssetManager::RecycleLetterAni(LetterBoxAni* view)
{
    Recycle(m_LetterBoxPool, view);
}

void ArcadeAssetManager::RecycleTargetNumAni(TargetNumAni* view)
{
    Recycle(m_TargetNumPool, view);
}

void ArcadeAssetManager::RecycleFrogHeartAni(FrogHeartAni* view)
{
    Recycle(m_FrogHeartPool, view);
}

void ArcadeAssetManager::RecycleFireFlyAni(FireFlyAni* view)
{
    Recycle(m_FireFlyPool, view);
}

void ArcadeAssetManager::RecycleWebAni(WebAni* view)
{
    Recycle(m_WebPool, view);
}

void ArcadeAssetManager::RecycleFloorAni(FloorAni* view)
{
    Recycle(m_FloorPool, view);
}

void ArcadeAssetManager::RecycleStoneAni(StoneAni* view)
{
    Recycle(m_StonePool, view);
}

void ArcadeAssetManager::RecycleOBParticleAni(OBParticleAni* view)
{
    Recycle(m_OBParticlePool, view);
}

void ArcadeAssetManager::RecycleStarLight(StarLight* view)
{
    // Reset while it is still the caller's, before the pool can lend it out again. Null is tested
    // here as well, since Recycle looks at it too late for this call.
    if (view)
        view->SetInitState();
    Recycle(m_StarLightPool, view);
}

void ArcadeAssetManager::RecycleAirplaneAni(AirplaneAni* view)
{
    Recycle(m_AirplanePool, view);
}

void ArcadeAssetManager::RecycleObstacleBreakAni(ObstacleBreakAni* view)
{
    Recycle(m_ObstacleBreakPool, view);
}

void ArcadeAssetManager::RecycleElimCrossAni(ElimCrossAni* view)
{
    Recycle(m_ElimCrossPool, view);
}

void ArcadeAssetManager::RecycleADFreePrivilegeAni(ADFreePrivilegeAni* view)
{
    Recycle(m_ADFreePrivilegePool, view);
}

void ArcadeAssetManager::UsePairParticle(const SceneObject* parent)
{
    PlayParticle(m_PairParticlePool, parent, PairParticlePosition);
}

void ArcadeAssetManager::UseLineParticle(const SceneObject* parent)
{
    PlayParticle(m_LineParticlePool, parent, {});
}

void ArcadeAssetManager::PlayParticle(Pool& pool, const SceneObject* parent, Vec2 position)
{
    // Held as a Ref because the effect may be destroyed along with its parent before the delay is
    // over. The call then passes null, which Recycle ignores.
    const Ref<Particles> particle = Use<Particles>(pool, parent);
    particle->SetAnchoredPosition(position);
    particle->Play();
    // The pool may be captured by reference, as it is a member of the manager whose delayed call
    // this is.
    Invoke(ParticleSeconds, [&pool, particle] { Recycle(pool, particle); });
}

void ArcadeAssetManager::SetCurrentLevel(const ArcadeCollectHistory* collectHistory)
{
    m_CollectHistory = collectHistory;
    m_HasLevelStarted = false;
    // While the level loads, rather than in the middle of play.
    for (Pool* pool : {&m_PlanetPool, &m_SlimeWeakPool, &m_LetterBoxPool, &m_TargetNumPool, &m_FrogHeartPool,
                       &m_FireFlyPool, &m_WebPool, &m_FloorPool, &m_StonePool, &m_PairParticlePool, &m_LineParticlePool,
                       &m_OBParticlePool, &m_StarLightPool, &m_AirplanePool, &m_ObstacleBreakPool, &m_ElimCrossPool})
        pool->Filled();
}

const PlanetBody* ArcadeAssetManager::GetPlanetBody(CellPos pos) const
{
    return m_CollectHistory ? m_CollectHistory->GetPlanetBody(pos) : nullptr;
}

// Gives 0 without a level, in one without fire flies, and when none of that kind remain.
int ArcadeAssetManager::GetFireFlyRemainPairNum(FireFlyType fireFlyType) const
{
    const ArcadeCollectHistory* level = m_CollectHistory;
    if (!level || !level->m_IsFireFly || level->GetRemainFireFlyCount(fireFlyType) <= 0)
        return 0;
    const auto steps = level->m_FireFlyPairDic.find(fireFlyType);
    // The dictionary counts the pairs made so far: with 1 stored, the answer is one less than
    // FireFlyMovePairNum.
    return steps == level->m_FireFlyPairDic.end() ? 0 : ArcadeCollectHistory::FireFlyMovePairNum - steps->second;
}

int ArcadeAssetManager::GetButterflyRemainNum() const
{
    return m_CollectHistory ? m_CollectHistory->GetRemainButterflyNum(ButterflyType::Butterfly) : 0;
}
