#pragma once

#include "engine/render/Keyframes.h"

// Where a bone stands in its parent, and how it looks.
struct BonePose
{
    static constexpr int NoPicture = -1;

    Vec2 m_Position;
    float m_Rotation = 0;
    Vec2 m_Scale{1, 1};
    float m_Alpha = 1;
    Color m_Color;
    // An index of the rig's pictures, which the skin turns into a sprite.
    int m_Picture = NoPicture;
};

// Keys, plus sine waves that fit a number of times into the clip.
template <class T>
struct RigChannel
{
    struct Wave
    {
        T m_Amount{};
        float m_Cycles = 1;
        float m_Phase = 0;
    };

    T At(float time, float clipLength, const T& withoutKeys) const
    {
        T value = m_Keys.At(time, withoutKeys);
        const float progress = clipLength > 0 ? time / clipLength : 0;
        for (const Wave& wave : m_Waves)
            value += wave.m_Amount * std::sin(2 * Pi * (progress * wave.m_Cycles + wave.m_Phase));
        return value;
    }

    Keyframes<T> m_Keys;
    std::vector<Wave> m_Waves;
};

// One named animation of a rig.
struct RigClip
{
    struct Swap
    {
        float m_Time;
        // Without one, the bone shows what it would without this clip.
        std::optional<int> m_Picture;
    };

    // What the clip does to one bone.
    struct Motion
    {
        void Apply(float time, float clipLength, float weight, BonePose& pose) const;
        float End() const;

        int m_Bone = 0;
        float m_Delay = 0;
        RigChannel<Vec2> m_Move;
        RigChannel<float> m_Rotate;
        RigChannel<Vec2> m_Scale;
        RigChannel<float> m_Alpha;
        Keyframes<Color> m_Color;
        std::vector<Swap> m_Swaps;
    };

    // Another clip that plays inside this one: once from a start, or else over and over.
    struct Part
    {
        const RigClip* m_Clip = nullptr;
        std::optional<float> m_Start;
        float m_Speed = 1;
        float m_Weight = 1;
        bool m_Holds = false;
    };

    // Lays the clip over `poses`: movement adds to what is there; alpha, colour and picture replace it.
    void Apply(float time, std::span<BonePose> poses, float weight = 1) const;

    std::vector<std::string> m_Names;
    float m_Length = 0;
    // Seconds of the cross-fade into it.
    float m_Mix = 0;
    std::vector<Part> m_Parts;
    std::vector<Motion> m_Motions;
    Keyframes<std::string> m_Events;
};
