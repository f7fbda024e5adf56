#pragma once

#include "engine/scene/Component.h"
#include "game/goals/Goal.h"

class CellItem;
class Image;
class Particles;
class Rig;
class TargetNumAni;
class Text;

// One slot of the goal bar: a goal's picture over its count. What the board collects flies into it as a copy of that
// picture, and the count changes when the copy lands.
class ArcadeTargetItem : public Component
{
public:
    // How large a slot is in the bar.
    static constexpr float BarScale = 0.6f;

    // Shows the level's total. Both drop the flights that are still under way.
    void Show(const Goal& goal, const ArcadeCollectHistory& history);
    void Hide();

    const Goal& GetGoal() const { return m_Goal; }
    Vec2 GetPos() const { return WorldPosition(); }
    int GetRemainNum() const;
    // Nothing left shows the done mark.
    void UpdateProgress(int remainNum);
    // Shows no count for that long, and then what remains.
    void ShowStartAni(float delayTime);
    void DelayShowRemain(float delayTime);
    // Fades the character, if the goal is one.
    void DOFade(float value, float time);

    // ---- Flights. Positions are world positions; a cell is followed until take-off, for the board may move.

    void ShowCollect(Node* startRect, float delayTime);
    void ShowFindFlip(Node* startRect, float delayTime) { ShowCollect(startRect, delayTime); }
    void ShowFindPlanet(Vec2 startPos);
    void ShowFindFireFly(CellItem* cellItem, Vec2 startPos, float delayTime);
    void ShowFindTargetNum(Node* startRect, float delayTime);
    // Nothing flies: the count changes as if something had.
    void ShowFindIce(float delayTime);
    void ShowFindButterfly(Vec2 startPos, int count);
    // Flies `copy` straight to the slot, and destroys it there.
    void DoButterFlyAni(Node& copy, float targetScale, Vec2 startPos, Vec2 targetPos, float delayTime);

protected:
    void Bind(Fields& fields) override;

private:
    struct Flight
    {
        Vec2 m_Start;
        float m_TargetScale = 1;
        // Within the slot.
        Vec2 m_Target = {};
        // Unless given, it is read just after take-off.
        std::optional<int> m_RemainNum = {};
        float m_Delay = 0;
        float m_StartScale = 1;
        float m_Seconds = FlySeconds;
    };

    static constexpr float FlySeconds = 0.6f;
    // The board tells of a goal before the rules have counted it.
    static constexpr float ReadDelay = 0.016f;

    void ShowTargetUI();
    // The character that stands for the goal, or null.
    Rig* Character() const;
    void Dress(Rig& character, std::string_view clip) const;

    void DropFlights();
    void After(float seconds, Action action);
    template <class Part>
    Part& CopyOf(const Part& part);
    void DOFlyAni(SceneObject& copy, const Flight& flight);
    // A butterfly at `start`, too small to be seen until it takes off.
    Rig& SetButterfly(Vec2 start);
    void DoButterFlyAni(Rig& butterfly, const std::vector<Vec2>& path, float delayTime);
    void Land(int remainNum);

    Ref<Node> m_Picture;
    Ref<Image> m_Image;
    Ref<Rig> m_BatAni;
    Ref<Rig> m_GhostAni;
    Ref<Rig> m_PlanetAni;
    Ref<TargetNumAni> m_TargetNumAni;
    Ref<Text> m_Text;
    Ref<Node> m_DoneMarkObj;
    // Holds all that flies, at the board's scale.
    Ref<Node> m_CollectParent;
    Ref<Rig> m_ButterFlyAni;
    Ref<Particles> m_ButterflyShow;
    Ref<Particles> m_ButterflyTrail;
    Ref<Particles> m_ButterflyEnd;
    Curve m_ButterFlyCurve;

    bool m_IsShow = false;
    Goal m_Goal;
    Ref<const ArcadeCollectHistory> m_History;
};
