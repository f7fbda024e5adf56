#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <optional>

class Particles;
class Rig;
class Text;
struct EventInfo;

// The puzzle scene's counter of the lucky digits taken in this level. It waits beyond the screen's edge, and slides in
// to receive a digit or to hand them all over. It never changes the stored amounts.
class NumberCarnivalCollectAni : public Component
{
public:
    void OnShow();
    // Drops the level's `pendingAmount` digits on that world position; `callback` runs when the last has landed. The
    // caller has banked them already, so that leaving before they land loses nothing.
    void OnPlayCollectNumberAni(Vec2 endPosition, int pendingAmount, bool doubleReward, Callback<void()> callback = {});
    // Moves the counter, beside the screen's edge, to that height in the world, until the next OnShow takes it back to
    // its corner.
    void StandAt(float worldY);
    // Of the last drop: how many digits fall, and the pause before they do.
    int NumberCount() const { return m_NumberCount; }
    float StayTime() const { return m_StayTime; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnCollectNum(const EventInfo& info);
    void PlayCollectAni(Ref<Node> cell, float delay);
    Vec2 FollowCell(const Node* cell);
    void PlayParticle(Vec2 worldPosition);
    void FlyNumber(Vec2 start);
    void Refresh();

    Sequence PlayDoubleAni();
    void ShowDoubledAmount();
    void ResetDoubleBuff();
    Sequence DropNumbers(Vec2 endPosition);

    Tween SlideTo(float x);
    Tween CountAmount(int from, int to, float seconds);
    void ShowAmount(int amount);

    Ref<Node> m_RectContent;
    Ref<Text> m_TxtAmount;
    Ref<Text> m_TxtTarget;
    Ref<Rig> m_NumAni;
    Ref<Node> m_ImgHat;
    // Where digits land, and where they start from.
    Ref<Node> m_CollectParent;
    Ref<Node> m_BornParent;
    Ref<Particles> m_NumPartical;
    Ref<Node> m_ParticleParent;
    Ref<Node> m_RectDoubleBuff;
    Ref<Particles> m_DoubleParticle;

    // Where StandAt found it.
    std::optional<Vec2> m_Corner;
    Tween m_AniSeq;
    Tween m_NumTxtTween;
    // In the world, where the last cell was last seen.
    Vec2 m_CellPosition;
    int m_Number = 0;
    int m_ArcadeAmount = 0;
    int m_ShownAmount = 0;
    int m_NumberCount = 0;
    float m_StayTime = 0;
};
