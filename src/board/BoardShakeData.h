#pragma once

// How the board shakes: the payload of the event DOBoardShake. Without a payload it is CreateStrengtData(0).
struct BoardShakeData
{
    static constexpr BoardShakeData CreateStrengtData(float delay) { return {delay, 20, 0.5f, 20}; }
    static constexpr BoardShakeData CreateWeakData(float delay) { return {delay, 8, 0.2f, 15}; }

    float m_Delay = 0;
    // In the board's own units.
    float m_Strengt = 0;
    float m_Duration = 0;
    int m_Vibrato = 0;
};
