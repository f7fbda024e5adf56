#pragma once

#include "engine/scene/Component.h"

class Rig;

// The moves of the chick that climbs the winning streak's tree.
class NuRiseSpine : public Component
{
public:
    static constexpr float TakeOffSeconds = 0.33f;
    static constexpr float LandingSeconds = 0.833f;
    // Of the start of a fall, and of its end.
    static constexpr float StumbleSeconds = 0.5f;

    // Rests: in the air, and on a branch with and without a reward waiting.
    void PlayLoopAni() { Rest("fly_up_stop_loop"); }
    void PlayOnLevelWidthRewardLoopAni() { Rest("onlevel_stop_2step_loop"); }
    void PlayOnLevelLoopAni() { Rest("onlevel_stop_2step_loop_norewards"); }

    // Taking off, rising and landing.
    void PlayOnLevelUpFinishAni() { MoveOnce("onlevel_stop_3step_finish"); }
    void PlayUpAni() { KeepMoving("fly_up_loop"); }
    void PlayOnLevelUpStartAni() { MoveOnce("onlevel_stop_1step_start"); }

    void PlayDownStart() { MoveOnce("fly_down_1step_start"); }
    void PlayDownLoop() { KeepMoving("fly_down_2step_loop"); }
    void PlayDownFinish() { MoveOnce("fly_down_3step_finish"); }

    void StopTrack(int index);
    void ClearAni();

protected:
    void Bind(Fields& fields) override;

private:
    void Rest(std::string_view clip);
    void MoveOnce(std::string_view clip);
    void KeepMoving(std::string_view clip);

    Ref<Rig> m_Ani;
};
