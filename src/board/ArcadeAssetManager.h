#pragma once

#include "app/core/MonoSingleton.h"
#include "puzzle/model/CellKinds.h"
#include "puzzle/model/CellPos.h"

class ADFreePrivilegeAni;
class AirplaneAni;
class ArcadeCollectHistory;
class ElimCrossAni;
class FireFlyAni;
class FloorAni;
class FrogHeartAni;
class LetterBoxAni;
class MonoObjPool;
class OBParticleAni;
class ObstacleBreakAni;
class PlanetAni;
class PlanetBody;
class StarLight;
class StoneAni;
class TargetNumAni;
class WeakSlimeAni;
class WebAni;

// The pools of the small views that the board and some dialogs use over and over, and those views' window on the level
// in play. A pool is filled when a level is first set, or when it is first asked: a scene without a board pays only for
// what it takes.
class ArcadeAssetManager : public MonoSingleton<ArcadeAssetManager>
{
public:
    // Builds the manager from its layout on first use, so no scene needs to hold it.
    static ArcadeAssetManager& Instance();

    // The view is active, at the origin of `parent`.
    PlanetAni& UsePlanetAni(const SceneObject* parent);
    WeakSlimeAni& UseSlimeWeakAni(const SceneObject* parent);
    LetterBoxAni& UseLetterBoxAni(const SceneObject* parent);
    TargetNumAni& UseTargetNumAni(const SceneObject* parent);
    FrogHeartAni& UseFrogHeartAni(const SceneObject* parent);
    FireFlyAni& UseFireFlyAni(const SceneObject* parent);
    WebAni& UseWebAni(const SceneObject* parent);
    FloorAni& UseFloorAni(const SceneObject* parent);
    StoneAni& UseStoneAni(const SceneObject* parent);
    OBParticleAni& UseOBParticleObj(const SceneObject* parent);
    StarLight& UseStarLight(const SceneObject* parent);
    AirplaneAni& UseAirplaneAni(const SceneObject* parent);
    ObstacleBreakAni& UseObstacleBreakAni(const SceneObject* parent);
    ElimCrossAni& UseElimCrossAni(const SceneObject* parent);
    ADFreePrivilegeAni& UseADFreePrivilegeAni(const SceneObject* parent);

    // These end the view's tweens, routines and delayed calls. One that is null, dying or already free is ignored.
    void RecyclePlanetAni(PlanetAni* view);
    void RecycleSlimeAni(WeakSlimeAni* view);
    void RecycleLetterAni(LetterBoxAni* view);
    void RecycleTargetNumAni(TargetNumAni* view);
    void RecycleFrogHeartAni(FrogHeartAni* view);
    void RecycleFireFlyAni(FireFlyAni* view);
    void RecycleWebAni(WebAni* view);
    void RecycleFloorAni(FloorAni* view);
    void RecycleStoneAni(StoneAni* view);
    void RecycleOBParticleAni(OBParticleAni* view);
    void RecycleStarLight(StarLight* view);
    void RecycleAirplaneAni(AirplaneAni* view);
    void RecycleObstacleBreakAni(ObstacleBreakAni* view);
    void RecycleElimCrossAni(ElimCrossAni* view);
    void RecycleADFreePrivilegeAni(ADFreePrivilegeAni* view);

    // These play once and come back by themselves.
    void UsePairParticle(const SceneObject* parent);
    void UseLineParticle(const SceneObject* parent);

    // The level is forgotten when it is destroyed. Without one, the answers below are null and 0.
    void SetCurrentLevel(const ArcadeCollectHistory* collectHistory);
    // Whether the player has got past the level's start panel.
    bool HasLevelStarted() const { return m_HasLevelStarted; }
    // The body whose bottom right cell is at `pos`.
    const PlanetBody* GetPlanetBody(CellPos pos) const;
    // The pairs until a fire fly of that kind moves on.
    int GetFireFlyRemainPairNum(FireFlyType fireFlyType) const;
    int GetButterflyRemainNum() const;

protected:
    void Bind(Fields& fields) override;
    void OnInit() override;

private:
    // Whether a free view is deactivated.
    enum class Parked
    {
        Active,
        Inactive,
    };

    struct Pool
    {
        MonoObjPool& Filled();

        int m_DefaultNum;
        Parked m_Parked;
        Ref<MonoObjPool> m_Objects = nullptr;
        bool m_IsFilled = false;
    };

    template <class View>
    static View& Use(Pool& pool, const SceneObject* parent);
    static void Recycle(Pool& pool, SceneObject* view);
    void PlayParticle(Pool& pool, const SceneObject* parent, Vec2 position);

    Pool m_PlanetPool{4, Parked::Active};
    Pool m_SlimeWeakPool{6, Parked::Active};
    Pool m_LetterBoxPool{6, Parked::Active};
    Pool m_TargetNumPool{2, Parked::Active};
    Pool m_FrogHeartPool{6, Parked::Active};
    Pool m_FireFlyPool{2, Parked::Inactive};
    Pool m_WebPool{4, Parked::Active};
    Pool m_FloorPool{6, Parked::Active};
    Pool m_StonePool{4, Parked::Inactive};
    Pool m_PairParticlePool{2, Parked::Inactive};
    Pool m_LineParticlePool{2, Parked::Inactive};
    Pool m_OBParticlePool{2, Parked::Inactive};
    Pool m_StarLightPool{10, Parked::Inactive};
    Pool m_AirplanePool{3, Parked::Inactive};
    Pool m_ObstacleBreakPool{2, Parked::Inactive};
    Pool m_ElimCrossPool{2, Parked::Inactive};
    Pool m_ADFreePrivilegePool{2, Parked::Inactive};

    Ref<const ArcadeCollectHistory> m_CollectHistory;
    bool m_HasLevelStarted = false;
};
