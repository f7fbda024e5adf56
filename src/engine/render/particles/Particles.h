#pragma once

#include "engine/ui/Graphic.h"

struct Particle;

// Plays an effect of resources/particles/ from its node's pivot: `<Particles effect="sparkle"/>`. It starts whenever
// it is shown, unless the layout says play="false", and is cleared when hidden. The graphic's colour tints it.
class Particles : public Graphic
{
public:
    Particles();
    ~Particles() override;

    void SetEffect(std::string_view name);
    // Starts from the beginning; particles that are still alive go on.
    void Play();
    // Emits no more, and lets those that are alive run out.
    void Stop() { m_IsEmitting = false; }
    // Removes those that are alive.
    void Clear();
    // Still emitting, or some may be alive.
    bool IsPlaying() const { return m_IsEmitting || Count() > 0; }
    int Count() const;
    // Seconds from Play() until the last particle is gone; for an endless emitter, until its first is.
    float Duration() const;

    // For particles born from now on: the speed of each emitter's fastest, in canvas units a second.
    void SetStartSpeed(float speed) { m_StartSpeed = speed; }
    // For particles born from now on, in place of the effect's colours: one between these two.
    void SetStartColors(Color from, Color to) { m_StartColors = {from, to}; }
    void SetStartColor(Color color) { SetStartColors(color, color); }
    void ResetStartColors() { m_StartColors.clear(); }

    void Advance(float seconds);
    void Draw(Painter& painter) override;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Stream;

    void Emit(Stream& stream, double start);
    void EmitAlongPath(Stream& stream);
    Particle& Spawn(Stream& stream, double birth);

    std::string m_EffectName;
    bool m_PlaysOnEnable = true;
    std::optional<float> m_StartSpeed;
    std::vector<Color> m_StartColors;

    // One for each emitter, once it has played.
    std::vector<Stream> m_Streams;
    double m_Time = 0;
    double m_StartTime = 0;
    bool m_IsEmitting = false;
};
