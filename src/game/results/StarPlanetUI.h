#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Particles;
class Rig;
class StarLight;
class Text;

// The planet that carries the player's total of stars, "Prefab/StarPlanetUI". After a level, the new stars spiral
// into it.
class StarPlanetUI : public Component
{
public:
    // The plain planet, with the stored total.
    void Show();
    // Prepares a fly-in, with a star at each world position. The planet stays unseen until ShowStarFly.
    void Show(int oldStarNum, const std::vector<Vec2>& startPosList);
    void CreateNumStar(Vec2 worldPosition);
    // Flies the stars in while the count climbs to the stored total.
    void ShowStarFly(Callback<void()> completeAction);
    void Hide(bool needAni);

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    // The ten rush has a planet of its own; the first call decides.
    Rig& PlanetAni();
    void Reset(float alpha);
    void ShowStarNumText(bool isFly);
    void CreateStarRect(Vec2 worldPosition, bool hasBurst);
    void AddExtraStars();
    std::vector<Ref<StarLight>> TakeFlyingStars();
    Routine PlayFlyStarAni(Callback<void()> completeAction);
    void PlayFlyAni(StarLight& star, float flyTime, bool hasSound);

    Ref<Node> m_Obj;
    Ref<Rig> m_StandardAni;
    Ref<Rig> m_TenRushAni;
    Ref<Node> m_PlanetRect;
    Ref<Text> m_StarNumText;
    Ref<Node> m_EndGlow;
    Ref<Node> m_EndLight;
    std::vector<Ref<Particles>> m_ParticleRects;
    // Outside m_Obj, with the planet's centre at its origin.
    Ref<Node> m_StarParent;

    Ref<Rig> m_PlanetAni;
    std::vector<Ref<StarLight>> m_StarList;
    float m_StarShowNum = 0;
    float m_OnceAddNum = 0;
};
