/*
 * Turns the emitters of an effect into particles and hands them to the painter. Play() sets up a
 * stream for each emitter; Advance() then moves the clock on, adds the births that have fallen due
 * and removes what is too old. Bursts and drips are worked out from the time since the start and
 * from counters in the stream, so a long step gives the same birth times as several short ones.
 * Draw() changes nothing and only passes on ages.
 */
#include "engine/render/particles/Particles.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/render/particles/ParticleEffect.h"

REGISTER_COMPONENT(Particles);

namespace
{
constexpr size_t MostPerEmitter = 1000;

// Apart from the game's stream, so that an effect more or less never changes a level.
struct ParticleRandom
{
    RandomGenerator m_Generator{1};
};
} // namespace

struct Particles::Stream
{
    const ParticleEmitter* m_Emitter;
    std::vector<Particle> m_Particles;
    // Since Play().
    int m_Bursts = 0;
    int64_t m_Dripped = 0;
    // On the canvas, where the last particle of a path was dropped.
    std::optional<Vec2> m_LastDrop;
};

// Defined here because the vector of streams cannot be destroyed where Stream is still incomplete.
Particles::Particles() = default;
Particles::~Particles() = default;

void Particles::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("effect, play, start-speed, start-colors", m_EffectName, m_PlaysOnEnable, m_StartSpeed, m_StartColors);
}

void Particles::OnEnable()
{
    // Reports missing content also for an effect that is never played.
    ParticleEffect::Load(m_EffectName);
    if (m_PlaysOnEnable)
        Play();
}

void Particles::OnDisable()
{
    Stop();
    Clear();
}

void Particles::OnLateUpdate()
{
    Advance(Clock::DeltaTime());
}

void Particles::SetEffect(std::string_view name)
{
    m_EffectName = name;
    // The streams point to emitters of the old effect. Nothing is emitted until the next Play(),
    // which makes new ones.
    m_Streams.clear();
    Stop();
}

void Particles::Play()
{
    if (m_Streams.empty())
        for (const ParticleEmitter& emitter : ParticleEffect::Load(m_EffectName).m_Emitters)
            m_Streams.push_back({&emitter});
    // Carries over the emitter and the particles; the counters and the last drop start afresh.
    for (Stream& stream : m_Streams)
        stream = {stream.m_Emitter, std::move(stream.m_Particles)};
    // The clock itself is not set back, because the births of living particles are measured on it.
    m_StartTime = m_Time;
    m_IsEmitting = true;
}

void Particles::Clear()
{
    for (Stream& stream : m_Streams)
    {
        stream.m_Particles.clear();
        stream.m_LastDrop.reset();
    }
}

int Particles::Count() const
{
    size_t count = 0;
    for (const Stream& stream : m_Streams)
        count += stream.m_Particles.size();
    return static_cast<int>(count);
}

float Particles::Duration() const
{
    float seconds = 0;
    // A delay of 0.5, a duration of 1 and lives of 1 to 2 make 3.5 seconds. The largest sum
    // counts.
    for (const ParticleEmitter& emitter : ParticleEffect::Load(m_EffectName).m_Emitters)
        seconds = std::max(seconds, emitter.m_Delay + emitter.m_Duration.value_or(0) + emitter.LongestLife());
    return seconds;
}

void Particles::Advance(float seconds)
{
    m_Time += seconds;
    bool emitsMore = false;
    for (Stream& stream : m_Streams)
    {
        const ParticleEmitter& emitter = *stream.m_Emitter;
        // With lives of up to 2 seconds and no delay, a prewarmed emitter starts 2 seconds before
        // Play(), so the first step brings all the births since then.
        const double start = m_StartTime + emitter.m_Delay - (emitter.m_IsPrewarmed ? emitter.LongestLife() : 0);
        const double oldest = m_Time - emitter.LongestLife();
        // Comes before the check for more to emit, so that a single burst is out before emission
        // ends in the same step.
        if (m_IsEmitting && m_Time >= start)
            Emit(stream, start);
        // A particle does not store its own life, so it stays, and is counted, for the longest
        // that its emitter allows.
        std::erase_if(stream.m_Particles, [oldest](const Particle& particle) { return particle.m_Birth <= oldest; });
        emitsMore = emitsMore || emitter.IsEndless() || m_Time < start + emitter.m_Duration.value_or(0);
    }
    m_IsEmitting = m_IsEmitting && emitsMore;
}

void Particles::Emit(Stream& stream, double start)
{
    const ParticleEmitter& emitter = *stream.m_Emitter;
    const double elapsed = m_Time - start;
    const double flowed = std::min<double>(elapsed, emitter.m_Duration.value_or(elapsed));

    // With a burst every 0.5 seconds and 1.2 seconds gone, 1 + 2 = 3 are due: at 0, 0.5 and 1.
    const int burstsDue = emitter.m_Every > 0 ? 1 + static_cast<int>(flowed / emitter.m_Every) : 1;
    for (; stream.m_Bursts < burstsDue; ++stream.m_Bursts)
        for (int count = 0; count < emitter.m_Burst; ++count)
            Spawn(stream, start + static_cast<double>(stream.m_Bursts) * emitter.m_Every);
    // At a rate of 10, after 0.25 seconds, numbers 0, 1 and 2 are below 2.5 and are born at 0, 0.1
    // and 0.2.
    for (; static_cast<double>(stream.m_Dripped) < flowed * emitter.m_Rate; ++stream.m_Dripped)
        Spawn(stream, start + static_cast<double>(stream.m_Dripped) / emitter.m_Rate);
    if (emitter.m_Spacing > 0 && flowed == elapsed)
        EmitAlongPath(stream);
}

void Particles::EmitAlongPath(Stream& stream)
{
    const Vec2 here = ToCanvas().origin;
    const float spacing = stream.m_Emitter->m_Spacing;
    // A reference, so that the loop moves the stored drop. The first call only sets it and emits
    // nothing.
    Vec2& drop = stream.m_LastDrop ? *stream.m_LastDrop : stream.m_LastDrop.emplace(here);
    // With a spacing of 10 and 25 units to go, particles fall at 10 and 20, and the other 5 units
    // count towards the next step. The spacing must be above 0, or this would not end.
    while (Distance(drop, here) >= spacing)
    {
        drop += (here - drop).Normalized() * spacing;
        Spawn(stream, m_Time).m_Origin.origin = drop;
    }
}

// The reference holds only until the next Spawn(), which may move the particles.
Particle& Particles::Spawn(Stream& stream, double birth)
{
    const ParticleEmitter& emitter = *stream.m_Emitter;
    RandomGenerator& random = Global<ParticleRandom>().m_Generator;
    if (stream.m_Particles.size() == MostPerEmitter)
        stream.m_Particles.erase(stream.m_Particles.begin());

    Particle& particle = stream.m_Particles.emplace_back(Particle{birth, random.Bits()});
    if (emitter.m_Space == ParticleSpace::Canvas)
        particle.m_Origin = ToCanvas();
    // A start speed of 300 where the fastest is 200 gives a scale of 1.5.
    if (m_StartSpeed && emitter.TopSpeed() > 0)
        particle.m_SpeedScale = *m_StartSpeed / emitter.TopSpeed();
    if (!m_StartColors.empty())
        particle.m_Color = Lerp(m_StartColors.front(), m_StartColors.back(), random.Value());
    return particle;
}

void Particles::Draw(Painter& painter)
{
    for (const Stream& stream : m_Streams)
    {
        const ParticleEmitter& emitter = *stream.m_Emitter;
        const Affine space = emitter.m_Space == ParticleSpace::Canvas ? painter.ToCanvas().Inverse() : Affine();
        for (const Particle& particle : stream.m_Particles)
            emitter.Draw(particle, static_cast<float>(m_Time - particle.m_Birth), space, GetColor(), painter);
    }
}
