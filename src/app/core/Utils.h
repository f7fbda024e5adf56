#pragma once

#include "engine/core/Random.h"

#include <string_view>
#include <vector>

// The game's own clock, the kind of device, and two conveniences.
class Utils
{
public:
    // Whole seconds since the year 2023 began, by the device's local time.
    static int Timestamp();

    // Reads "#RRGGBB", "#RRGGBBAA" or an HTML colour name; anything else is transparent black.
    static Color StringToColor(std::string_view text);

    static bool IsPC();
    // Whether the game area is squarer than a phone's screen.
    static bool IsPad();

    // T() from an empty list.
    template <class T>
    static T RandomItem(std::vector<T>& items, bool remove = false)
    {
        if (items.empty())
            return T();
        const auto picked = items.begin() + Random::Index(items.size());
        T item = *picked;
        if (remove)
            items.erase(picked);
        return item;
    }
};
