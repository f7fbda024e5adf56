#pragma once

#include "board/effects/BodyView.h"

class PlanetBody;
class Rig;

// A letter box, which lets a butterfly out for each number taken around it. When the level has no butterflies left,
// every box shuts and falls asleep.
class LetterBoxAni : public BodyView
{
public:
    void Show(const PlanetBody& planetBody);
    // Lets out those that its body has been fed since the last time.
    void UpdateLetterBoxState(float delayTime);
    void Click();
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    enum class LetterBoxState
    {
        None,
        Loop,
        Out,
        Click,
        Finish,
    };

    void PlayFlyOutAni(int count);
    void PlayLoopAni();
    void PlayButterflyFinishAni();
    void PlayFinishAni();
    // Back to the loop after so long, in place of any return planned before.
    void LoopAfter(float seconds);

    Ref<Rig> _letterBoxAni;

    Ref<const PlanetBody> _planetBody;
    LetterBoxState _letterBoxState = LetterBoxState::None;
    // The body's count when it was last looked at.
    int _findNum = 0;
    // The level's butterflies that have yet to fly.
    int _remainNum = 0;
    Sequence m_Ani;
};
