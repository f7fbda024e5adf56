#pragma once

#include "board/effects/FindPropAni.h"

class Particles;
class Rig;
class Trail;

// A paper plane (index 0), a rocket bomb (1) or the rocket (-1), at rest on a cell or in flight. In flight the view
// stands on its target, so every path ends at its origin.
class AirplaneAni : public FindPropAni
{
public:
    // The two inner points of a cubic curve.
    struct Controls
    {
        Vec2 m_First;
        Vec2 m_Second;
    };

    // How a rocket bomb comes down on the origin from the top of its jump.
    static Controls MortarControls(Vec2 apex);

    using FindPropAni::Show;
    void Show(int airplaneIndex);
    void PlayCreateAni(int airplaneIndex, float time);
    // From a world position to `followRect`. A plane with `isRight` comes in from above, else from the side.
    void Fly(Node& followRect, int airplaneIndex, Vec2 startPos, bool isRight, float flyTime, float hideTime);
    // The end of one that has nowhere to fly.
    void DoDestroy(int airplaneIndex, float flyTime, float hideTime);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    Rig* ShownRig() const;
    void DoMoveWithHeadAni(bool isRight, float flyTime, float hideTime);
    void DoMortarAni(float flyTime, float hideTime);
    void DORocketAni(Node& followRect, float flyTime);
    Tween PathToTarget(Vec2 start, Controls controls, float seconds);
    // Turns the body the way it has moved; `noseDegrees` is where its picture points.
    void FaceForward(float noseDegrees);
    void Explode();
    void AppendVanishing(const Sequence& sequence, float hideTime);
    void UseCanvas(bool isUse);

    Ref<Particles> m_ShowParticle;
    Ref<Rig> m_AirplaneAni;
    Ref<Node> m_TrailObj;
    Ref<Trail> m_AirplaneTrail;
    Ref<Particles> m_AirplaneParticle;
    Ref<Rig> m_RocketBombAni;
    Ref<Node> m_AirplaneBombTrailObj;
    Ref<Trail> m_RocketBombTrail;
    Ref<Particles> m_RocketBombParticle;
    Ref<Node> m_RocketObj;
    Ref<Node> m_RocketTrailObj;
    Ref<Particles> m_RocketTrail;
    Ref<Particles> m_RocketParticle;

    int m_AirplaneIndex = 0;
    Vec2 m_LastPosition;
};
