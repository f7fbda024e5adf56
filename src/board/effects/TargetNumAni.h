#pragma once

#include "board/effects/PooledView.h"

class Particles;
class Rig;
class Text;

// The badge of a target number, which flies to the goal bar or the number carnival. A goal slot has one that stays.
class TargetNumAni : public PooledView
{
public:
    // Does nothing unless the number is from 1 to 9.
    void Show(int num);
    void Hide();

    // These flights take world positions, and hand the badge back after `done`. The first two end on its parent.
    void PlayFindNumAni(int num, Vec2 start, Callback<void()> done);
    void PlayNumberCarnivalAni(int num, Vec2 start, Callback<void()> done);
    void PlayNumberCarnivalFallAni(int num, Vec2 start, Vec2 end, Callback<void()> done);

    // The slot's badge greets one that arrives.
    void PlayCollectAni();
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    // Shows it without its hat, and gives the sequence of its flight.
    Sequence StartFlight(int num, Vec2 start, Vec2 offset, Callback<void()> done);
    void PlayHat(std::string_view clip);

    Ref<Node> m_Obj;
    Ref<Text> m_NumText;
    Ref<Rig> m_HatAni;
    Ref<Particles> m_FindParticle;
};
