#pragma once

#include "board/effects/BodyView.h"

class Particles;
class PlanetBody;
class Rig;
class Slider;
class Text;
enum class Direction8;

// A slime that covers a square of cells and eats the numbers taken around it. Once full it uses its skill, if it has
// one, and reports that it is collected.
class PlanetAni : public BodyView
{
public:
    void Show(const PlanetBody& planetBody);
    // Eats what its body has been fed since the last time. When the level `isComplete` it skips its skill.
    // `overAction` runs once a full slime has gone.
    void UpdatePlanetState(bool isComplete, float delayTime, Callback<void()> overAction);
    // Opens or closes the bubble that tells how full it is.
    void Click();
    void Recycle(bool isCollected);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    enum class PlanetState
    {
        None,
        Loop,
        OpenMouth,
        Skill_Grass,
        Skill_Ice,
    };

    void SetSkin();
    void PlayLoopAni();
    void ShowProgress(bool isShow);
    void CloseProgress();

    void PlayEatAni(bool isComplete, float delayTime, Callback<void()> overAction);
    void ServeNumbers(float delayTime);
    void PlayEatNumAni(Direction8 direction, int number);
    static Vec2 GetNumPos(Direction8 direction);

    void PlanEyeLoopAni();
    void DoEyeLoopAni();
    void SetEyeState(Direction8 direction);

    void PlaySkill(const Callback<void()>& overAction);
    void PlaySkillGrass(const Callback<void()>& overAction);
    void PlaySkillIce(const Callback<void()>& overAction);
    void SetStatic(Callback<void()> overAction);

    Ref<Rig> m_Ani;
    Ref<Slider> m_ProgressSlider;
    Ref<Node> m_NumParent;
    Ref<Text> m_NumText;
    Ref<Node> m_ProgressRect;
    Ref<Text> m_ProgressText;
    Ref<Particles> m_IceParticle;

    Ref<const PlanetBody> m_PlanetBody;
    // The body's count when it was last looked at.
    int m_FindNum = 0;
    bool m_IsShowProgress = false;
    Sequence m_EatSeq;
    JobHandle m_ResetEyeAni;
    PlanetState m_PlanetState = PlanetState::None;
    // None while the eyes are idle.
    Direction8 m_EyeDirection{};
};
