#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

class Rig;

// The frog that guards the number in its pond. It is out while the pond has plies, and dives when it has none.
class FrogHeartAni : public PooledView
{
public:
    // Before the level starts it stays under water, to jump out with the others.
    void Show(IceType iceType, int icePly);
    // Comes out or goes in after the delay, if the plies have changed.
    void PlayFindAni(int icePly, float delayTime);
    void Click();
    void PlayFrogInAni(int icePly);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    enum class FrogAniState
    {
        None,
        Loop,
        In,
        Out,
        Click,
    };

    void GameRestart();
    void PlayFrogOutAni();
    void PlayFrogLoopAni();
    void ShowFrogUI();
    // Plays the clip over the loop unless it is in that state already, and settles afterwards.
    void PlayGesture(FrogAniState state, std::string_view clip, float seconds);
    void PlanRandomFrogAni();
    void PlayRandomFrogAni();

    Ref<Rig> _frogAni;

    FrogAniState _aniState = FrogAniState::None;
    int m_IcePly = 0;
    Sequence m_Ani;
    JobHandle m_Settling;
};
