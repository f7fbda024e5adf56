#pragma once

#include "engine/core/Lifetime.h"

class BoardBase;
class Driver;

// The bot behind `play`. It knows no screen: it makes a move whenever a board takes one, and otherwise presses the
// button that looks most like the way on.
class Autoplayer
{
public:
    explicit Autoplayer(Driver& driver) : m_Driver(driver) {}

    // Until a level is in play, with nothing over it.
    void ReachLevel();
    // Until the level in play, or else the next one, is won or lost.
    void FinishLevel();

private:
    // The one that is showing, and the same unless it is the tutorial's. Either may be null.
    const BoardBase* Board();
    const BoardBase* LevelBoard();
    void Step();
    bool TapBoard();
    bool PressButton();

    Driver& m_Driver;
    Ref<const BoardBase> m_Board;
    // Since it last found something to tap.
    float m_IdleSeconds = 0;
    int m_Taps = 0;
};
