#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

class Mask;
class Rig;
struct EventInfo;

// The fire fly that sits on a number, a bat or a ghost, with the count of pairs until it moves on.
class FireFlyAni : public PooledView
{
public:
    // With `isAni` it is not seated yet: a flight follows.
    void Show(FireFlyType fireFlyType, bool isAni, bool isGuide);
    // Flies to its cell: from the world position `startPos`, or in from the side if the one before it was found.
    void UpdateFireFlyCell(FireFlyType fireFlyType, Vec2 startPos, bool isFind, bool isGuide);
    // Lifts it over a guide's mask.
    void SetIsGuide(bool isGuide);
    void PlayCantMove();
    // In world units.
    Vec2 GetPosition() const;
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    enum class FireFlyState
    {
        Static,
        Fly,
        Drop,
        Idle,
        CantMove,
        Rise,
        Skill_Ice,
    };

    void ShowSkeleton();
    // False if `isRemove` and the count is as shown.
    bool ShowStar(bool isRemove);
    void RemoveStar(EventInfo& info);

    void PlayEnter();
    void PlayFind(Vec2 startPos);
    void PlayRise();
    void PlayFly();
    void PlaySkillIce();
    void PlayDrop();
    void PlayIdle();
    void PlayOnce(FireFlyState state, std::string_view clip, float seconds, Action next);

    // From 0 for a node beyond the board's upper or lower edge to 1 for one well within.
    float ShareInView(const SceneObject& node) const;

    Ref<Node> m_Rect;
    Ref<Rig> m_BatAni;
    Ref<Rig> m_GhostAni;
    Ref<Rig> m_ProgressAni;

    // The bat or the ghost.
    Ref<Rig> m_Ani;
    Ref<Mask> m_Viewport;
    FireFlyType m_FireFlyType = FireFlyType::None;
    FireFlyState m_FireFlyState = FireFlyState::Static;
    int m_StarNum = 0;
    bool m_IsGuide = false;
};
