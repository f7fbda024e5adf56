#pragma once

#include "engine/core/Callback.h"

// Work that waits for the start of a frame: how services answer later, on the main thread.
class MainQueue
{
public:
    // Once frames run, this may be called from any thread.
    static void Post(Action action);
    // Waits for the Clock's real time. Equal deadlines run in the order posted.
    static void PostAfter(double seconds, Action action);

    // Runs what is due. What is posted meanwhile waits for the next frame.
    static void Drain();
};
