#pragma once

#include "engine/core/DateTime.h"

// The one source of time: frames, real time, the date and the local zone.
class Clock
{
public:
    // Seconds that the current frame covers.
    static float DeltaTime();
    // The sum of all frames' seconds.
    static double Time();
    // Seconds since the start, also those without frames. It never runs back, whatever is done to the date.
    static double RealTime();
    static int FrameCount();

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    // Local time minus UTC, at the moment `utc`.
    static TimeSpan ZoneOffset(DateTime utc);

    // Begins a frame. Only the frame loop calls it.
    static void Tick(float deltaSeconds);

    // From now on the date and real time move only by Tick() and Skip().
    static void UseVirtual(DateTime localNow);
    static bool IsVirtual();
    // Moves the date and real time on without frames, as while the game is paused.
    static void Skip(double seconds);
    // Changes the date alone, as a player does in the device's settings.
    static void SetNow(DateTime localNow);
    // Takes a name such as "Europe/Berlin" or "UTC". UtcNow() stays as it is.
    static void SetZone(const std::string& name);
};
