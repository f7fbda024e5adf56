#pragma once

#include "engine/render/Keyframes.h"
#include "engine/render/Painter.h"

NAMED_ENUM(EmitterShape, Disc, Ring, Box, Node);
NAMED_ENUM(ParticleSpace, Local, Canvas);

// What sets one particle apart. All the rest follows from these and its age, so nothing has to be simulated.
struct Particle
{
    double m_Birth = 0;
    uint64_t m_Seed = 0;
    // From the emitter to the canvas at its birth, for emitters in canvas space.
    Affine m_Origin;
    float m_SpeedScale = 1;
    std::optional<Color> m_Color;
};

// One source of particles. A range is a Vec2, from x to y.
struct ParticleEmitter
{
    // `space` leads from where the particle lives to the painter's units.
    void Draw(const Particle& particle, float age, const Affine& space, Color tint, Painter& painter) const;
    float LongestLife() const { return std::max(m_Life.x, m_Life.y); }
    float TopSpeed() const { return std::max(std::abs(m_Speed.x), std::abs(m_Speed.y)); }
    bool IsEndless() const { return !m_Duration && (m_Every > 0 || m_Rate > 0 || m_Spacing > 0); }

    std::vector<Sprite> m_Sprites;
    Blend m_Blend = Blend::Normal;
    ParticleSpace m_Space = ParticleSpace::Local;

    float m_Delay = 0;
    int m_Burst = 0;
    float m_Every = 0;
    float m_Rate = 0;
    float m_Spacing = 0;
    std::optional<float> m_Duration;
    bool m_IsPrewarmed = false;

    Vec2 m_Position;
    EmitterShape m_Shape = EmitterShape::Disc;
    Vec2 m_Extent;
    std::optional<Vec2> m_Angle;
    Vec2 m_Life{1, 1};
    Vec2 m_Speed;
    Vec2 m_Gravity;
    float m_Drag = 0;
    float m_Sway = 0;

    std::optional<Vec2> m_Size;
    Vec2 m_Rotation;
    Vec2 m_Spin;
    Vec2 m_Flutter;
    bool m_IsAligned = false;
    std::vector<Color> m_Colors;
    // Over the life, from 0 to 1.
    Keyframes<Vec2> m_Scale;
    Keyframes<float> m_Alpha;
    Keyframes<Color> m_Tint;
};

// The content of resources/particles/<name>.xml. See docs/content.md for the format.
struct ParticleEffect
{
    // An effect that cannot be read is a content error, and has no emitters.
    static const ParticleEffect& Load(std::string_view name);
    // Of every effect among the resources.
    static std::vector<std::string> Names();

    std::vector<ParticleEmitter> m_Emitters;
};
