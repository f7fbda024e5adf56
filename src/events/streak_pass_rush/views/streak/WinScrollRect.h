#pragma once

#include "engine/ui/ScrollView.h"

// A scroll view that tells when the player starts to move it.
class WinScrollRect : public ScrollView
{
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // The wheel counts as a drag.
    Signal<> onBeginDrag;
};
