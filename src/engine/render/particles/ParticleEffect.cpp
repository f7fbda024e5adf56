/*
 * Reads particle effects from XML and draws their particles. Load parses a file once and keeps the
 * result in a global map. ParticleEmitter::Draw steps no simulation: it works out place, turn,
 * size and colour directly from a particle's seed and age. Traits replays the same random numbers
 * from the seed on each call, so the order of the draws is part of the look: adding, removing or
 * moving one changes the traits drawn after it.
 */
#include "engine/render/particles/ParticleEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/render/ContentElement.h"

#include <map>

namespace
{
constexpr std::string_view Folder = "particles";
constexpr Vec2 FullTurn{0, 360};
constexpr Vec2 SwaysPerSecond{0.4f, 0.9f};

struct LoadedEffects
{
    std::map<std::string, ParticleEffect, std::less<>> m_ByName;
};

void ReadEmission(ContentElement& element, ParticleEmitter& emitter)
{
    element.Read("delay", emitter.m_Delay);
    element.Read("burst", emitter.m_Burst);
    element.Read("every", emitter.m_Every);
    element.Read("rate", emitter.m_Rate);
    element.Read("spacing", emitter.m_Spacing);
    element.Read("duration", emitter.m_Duration);
    element.Read("prewarm", emitter.m_IsPrewarmed);
}

void ReadFlight(ContentElement& element, ParticleEmitter& emitter)
{
    // Emitters with spacing are bound to the canvas, and "space" is not read for them. This relies
    // on ReadEmission having read the spacing before.
    if (emitter.m_Spacing > 0)
        emitter.m_Space = ParticleSpace::Canvas;
    else
        element.Read("space", emitter.m_Space);
    element.Read("pos", emitter.m_Position);
    element.Read("shape", emitter.m_Shape);
    element.Read("extent", emitter.m_Extent);
    element.Read("angle", emitter.m_Angle);
    element.Read("life", emitter.m_Life);
    element.Read("speed", emitter.m_Speed);
    element.Read("gravity", emitter.m_Gravity);
    element.Read("drag", emitter.m_Drag);
    element.Read("sway", emitter.m_Sway);
}

void ReadLook(ContentElement& element, ParticleEmitter& emitter)
{
    element.Read("sprite", emitter.m_Sprites);
    element.Read("blend", emitter.m_Blend);
    element.Read("size", emitter.m_Size);
    element.Read("rotate", emitter.m_Rotation);
    element.Read("spin", emitter.m_Spin);
    element.Read("flutter", emitter.m_Flutter);
    element.Read("align", emitter.m_IsAligned);
    element.Read("color", emitter.m_Colors);
    element.Read("scale", emitter.m_Scale);
    element.Read("alpha", emitter.m_Alpha);
    element.Read("tint", emitter.m_Tint);
}

ParticleEffect ReadEffect(ContentElement& root)
{
    ParticleEffect effect;
    for (ContentElement& element : root.Children())
    {
        ParticleEmitter emitter;
        ReadEmission(element, emitter);
        ReadFlight(element, emitter);
        ReadLook(element, emitter);
        // Checked only after reading, as the sprites are known by then. A bad element is reported
        // and left out, and the others still load.
        if (element.Tag() == "Emitter" && !emitter.m_Sprites.empty())
            effect.m_Emitters.push_back(std::move(emitter));
        else
            element.Fail("expected an <Emitter> with a sprite");
    }
    // Comes last, since the reads above are what takes the fields.
    root.CheckAllTaken();
    return effect;
}

// The draws that make up one particle; the same every time it is drawn.
class Traits
{
public:
    explicit Traits(uint64_t seed) : m_Random(seed) {}

    float Within(Vec2 range) { return Lerp(range.x, range.y, m_Random.Value()); }
    // Braces evaluate from left to right, so x is always drawn before y.
    Vec2 Inside(const Rect& rect) { return {Within({rect.min.x, rect.max.x}), Within({rect.min.y, rect.max.y})}; }

    template <class T>
    T OneOf(const std::vector<T>& items)
    {
        // Drawn even for an empty list, so that the draws after it do not depend on whether there
        // are items.
        const uint64_t bits = m_Random.Bits();
        return items.empty() ? T() : items[bits % items.size()];
    }

private:
    RandomGenerator m_Random;
};

Vec2 BirthPlace(const ParticleEmitter& emitter, float outwards, const Rect& area, Traits& traits)
{
    const Vec2 half = emitter.m_Extent / 2;
    switch (emitter.m_Shape)
    {
    // The square root spreads the places evenly over the area: a draw of 0.25 lands at half the
    // radius, and the inner half holds a quarter of the disc. Without it they would crowd at the
    // centre.
    case EmitterShape::Disc: return Vec2::FromAngle(outwards) * half * std::sqrt(traits.Within(Vec2{0, 1}));
    case EmitterShape::Ring: return Vec2::FromAngle(outwards) * half;
    case EmitterShape::Box: return traits.Inside({-half, half});
    // Other shapes fill the area of the node and ignore the extent.
    default: return traits.Inside(area);
    }
}
} // namespace

void ParticleEmitter::Draw(const Particle& particle, float age, const Affine& space, Color tint, Painter& painter) const
{
    Traits traits(particle.m_Seed);
    // A life of {2, 4} with a draw of 0.5 lasts 3, so at age 1.5 the progress is 0.5.
    const float progress = age / traits.Within(m_Life);
    const Sprite sprite = traits.OneOf(m_Sprites);
    // Written as a negation so that it also stops the NaN of a zero life at age zero.
    if (!(progress < 1) || !sprite)
        return;

    // Serves both as the place on a disc or ring and as the direction of flight if no angle is
    // set, so that such particles fly away from the centre.
    const float outwards = traits.Within(FullTurn);
    const Vec2 start = m_Position + BirthPlace(*this, outwards, painter.Area(), traits);
    const Vec2 direction = Vec2::FromAngle(m_Angle ? traits.Within(*m_Angle) : outwards);
    const Vec2 velocity = direction * traits.Within(m_Speed) * particle.m_SpeedScale;
    // Gravity pulls down the canvas, however the emitter was turned.
    const Vec2 gravity = particle.m_Origin.Inverse().Direction(m_Gravity).Normalized() * m_Gravity.Length();

    // How far a unit of speed and a unit of gravity have carried it against the drag.
    const float slowing = std::exp(-m_Drag * age);
    // The speed decays as exp(-drag * age), and this is its sum over time. With drag 2 at age 0.5
    // it is (1 - 0.368) / 2 = 0.316 instead of 0.5. Zero drag needs the plain formula, as it would
    // divide by zero.
    const float coasted = m_Drag > 0 ? (1 - slowing) / m_Drag : age;
    // The sum of coasted over time: in the same example (0.5 - 0.316) / 2 = 0.092, against 0.125
    // without drag.
    const float fallen = m_Drag > 0 ? (age - coasted) / m_Drag : age * age / 2;
    // Starts at zero, so a particle is born in its place. The sign reuses outwards to send about
    // half of them the other way without another draw.
    const float sway =
        m_Sway * std::sin(2 * Pi * age * traits.Within(SwaysPerSecond)) * (outwards < 180 ? 1.0f : -1.0f);
    const Vec2 position = start + velocity * coasted + gravity * fallen + Vec2{sway, 0};

    float rotation = traits.Within(m_Rotation);
    rotation += traits.Within(m_Spin) * age;
    // The current velocity, the derivative of the position above: coasted grows at the rate of
    // slowing, and fallen at the rate of coasted. Sway is left out, so it does not turn the
    // particle.
    if (m_IsAligned)
        rotation += (velocity * slowing + gravity * coasted).Angle();

    // The drawn size is a width, and the height keeps the proportions: a 40 by 20 sprite at 10
    // becomes 10 by 5.
    const Vec2 size = m_Size ? sprite.Size() * (traits.Within(*m_Size) / sprite.Size().x) : sprite.Size();
    // Flutter squeezes the height like a card that tumbles. At one turn per second it is flat at
    // age 0.25 and upside down at 0.5.
    const Vec2 scale = m_Scale.At(progress, {1, 1}) * Vec2{1, std::cos(2 * Pi * age * traits.Within(m_Flutter))};
    // value_or evaluates its argument in any case, so a colour is drawn even when the particle
    // brings its own.
    const Color color = particle.m_Color.value_or(traits.OneOf(m_Colors)) * m_Tint.At(progress, Colors::White) * tint;
    // The alpha keys are clamped before they scale the colour's alpha; the scale and tint keys are
    // used as they come.
    painter.DrawSprite(sprite, {-size / 2, size / 2}, color.WithAlpha(color.a * Clamp01(m_Alpha.At(progress, 1))),
                       space * particle.m_Origin * Affine::Of(position, rotation, scale), m_Blend);
}

const ParticleEffect& ParticleEffect::Load(std::string_view name)
{
    // References into the map stay valid while more effects are added, so the result may be kept
    // as long as the global lives.
    auto& loaded = Global<LoadedEffects>().m_ByName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    std::optional<ContentElement> root;
    // An empty name means no effect and is not looked for as a file.
    if (!name.empty())
        root = ContentElement::Load(Format("{0}/{1}.xml", Folder, name));
    // A failed load is stored as an empty effect too, so the same name is not tried again.
    return loaded[std::string(name)] = root ? ReadEffect(*root) : ParticleEffect();
}

std::vector<std::string> ParticleEffect::Names()
{
    return ContentElement::NamesIn(Folder);
}
