#pragma once

#include "engine/scene/Component.h"

// Makes the Text on its node a score that swells while it counts up.
class ScoreLabel : public Component
{
public:
    void Show(int score);
    // Popups need not land in the order in which they were earned, so a target that is not the highest yet is ignored.
    // `done` is dropped with it, and also when a higher target takes over.
    void CountTo(int targetScore, float seconds, Callback<void()> done = {});

protected:
    void Bind(Fields& fields) override;

private:
    void SetNumber(int score);

    float m_CountScale = 1;

    int m_ShownScore = 0;
    int m_TargetScore = 0;
    Tween m_CountAni;
};
