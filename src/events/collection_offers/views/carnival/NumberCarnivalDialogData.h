#pragma once

#include "engine/core/Callback.h"

// What the carnival's introduction shows: the one parameter of its dialog.
struct NumberCarnivalDialogData
{
    // The lucky digit.
    int Number = 0;
    // The level reached, from 1, and the digits collected within it.
    int CurLevel = 0;
    int CurLevelAmount = 0;
    int RemainSec = 0;
    Callback<void()> CloseCallBack;

    // How the present window stands.
    static NumberCarnivalDialogData Current();
};
