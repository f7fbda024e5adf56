#pragma once

#include "engine/core/Enum.h"

#include <vector>

// clang-format off
NAMED_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce);
// clang-format on

// The eased progress for a time from 0 to 1.
float Evaluate(Ease ease, float t);

// A smooth line through keyed values, flat before the first key and after the last.
// In a layout: "time value, time value, ...".
struct Curve
{
    struct Key
    {
        float m_Time = 0;
        float m_Value = 0;
    };

    // Without keys it gives `time` back.
    float Evaluate(float time) const;

    std::vector<Key> m_Keys;
};
