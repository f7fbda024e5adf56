/*
 * Draws animations as rows of still frames on contact sheets. For a rig there is a series with its
 * skins and another with a strip for each clip; the particle effects share one series. Each frame
 * holds its own Rig or Particles, brought forward to its own moment, so all the moments stand side
 * by side when the sheet takes its screenshot. The two public functions pick names by the filter
 * and count them.
 */
#include "FilmStrips.h"

#include "ContactSheet.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/render/rig/RigData.h"
#include "engine/ui/Mask.h"

namespace
{
// With the sheet's gap of 12 this is exactly the page's width of 1920, so strips lie one below
// another.
constexpr Vec2 StripSize{1908, 228};
constexpr Vec2 SkinCellSize{372, 340};
constexpr int RigFrames = 10;
constexpr int ParticleFrames = 8;
// Clips may leave the rig's box.
constexpr float ShareOfFrame = 0.85f;
constexpr float ParticleScale = 0.33f;
constexpr Vec2 ParticleNodeSize{500, 500};
constexpr float StepSeconds = 1.0f / 60;

Node& AddFrame(Node& strip, int index, int count)
{
    const float width = StripSize.x / static_cast<float>(count);
    Node& frame = strip.AddChild("Frame");
    frame.SetSize({width, StripSize.y});
    // Positions count from the middle of the strip. Ten frames are 190.8 wide, and their centres
    // run from -858.6 to 858.6.
    frame.SetAnchoredX((static_cast<float>(index) + 0.5f) * width - StripSize.x / 2);
    return frame;
}

Rig& AddRig(Node& frame, std::string_view name, std::string_view skin)
{
    Node& node = frame.AddChild("Rig");
    node.SetSize(frame.Size() * ShareOfFrame);
    Rig& rig = node.AddComponent<Rig>();
    rig.SetRig(name);
    rig.SetSkin(skin);
    return rig;
}

void WriteSkins(const std::string& stem, const std::string& name)
{
    // The suffix keeps these pages apart from those of WriteClips, which gets the same stem.
    ContactSheet sheet(stem + "-skins", SkinCellSize);
    for (const std::string& skin : RigData::Load(name).SkinNames())
        AddRig(sheet.AddCell(skin), name, skin);
    sheet.FinishPage();
}

void WriteClips(const std::string& stem, const std::string& name, std::string_view skin)
{
    const RigData& data = RigData::Load(name);
    ContactSheet sheet(stem, StripSize);
    for (const std::string& clip : data.ClipNames())
    {
        const float length = data.Clip(clip).m_Length;
        // When no skin was asked for, a clip that shares its name with a skin is shown in that
        // skin.
        const bool hasOwnSkin = skin.empty() && std::ranges::count(data.SkinNames(), clip) > 0;
        Node& strip = sheet.AddCell(Format("{0}: {1}, {2:0.##} s", name, clip, length));
        for (int index = 0; index < RigFrames; ++index)
        {
            Rig& rig = AddRig(AddFrame(strip, index, RigFrames), name, hasOwnSkin ? clip : skin);
            rig.Play(clip);
            // Dividing by one less than the number of frames puts the first at the start and the
            // last at the very end. A clip of 1.8 s is shown every 0.2 s.
            rig.Advance(length * static_cast<float>(index) / (RigFrames - 1));
        }
    }
    sheet.FinishPage();
}

void ShowEffect(Node& frame, const std::string& name, float progress)
{
    // Keeps particles that fly far from showing in the neighbouring frames.
    frame.AddComponent<Mask>();
    Particles& particles = frame.AddChild("Effect").AddComponent<Particles>();
    particles.SetSize(ParticleNodeSize);
    particles.SetScale(ParticleScale);
    particles.SetEffect(name);
    particles.Play();

    // An effect that is left along a path only shows when it is moved.
    const bool travels = std::ranges::any_of(ParticleEffect::Load(name).m_Emitters,
                                             [](const ParticleEmitter& emitter) { return emitter.m_Spacing > 0; });
    const float duration = particles.Duration();
    // The effect is run in small steps up to its moment, as it would be in play. At a duration of
    // 2 s and a progress of 0.0625, it stops after 8 steps, the first to reach 0.125 s.
    for (float time = 0; time < duration * progress; time += StepSeconds)
    {
        if (travels)
            particles.SetAnchoredPosition(Vec2::FromAngle(360 * time / duration) * frame.Height() / 3);
        particles.Advance(StepSeconds);
    }
}
} // namespace

int WriteRigStrips(const std::string& folder, std::string_view filter)
{
    // "rigs/cat@red" splits into "rigs/cat", which is matched against the names, and "red", the
    // skin for the clips.
    const std::vector<std::string> parts = Strings::Split(filter, '@');
    int count = 0;
    for (const std::string& name : RigData::Names())
    {
        if (!Strings::Contains("rigs/" + name, parts.front()))
            continue;
        const std::string stem = Paths::Join(folder, "rig-" + Strings::Replace(name, "/", "-"));
        // A slash in the name would point into a subfolder, so it becomes a dash.
        WriteSkins(stem, name);
        WriteClips(stem, name, parts.size() > 1 ? parts.back() : "");
        ++count;
    }
    return count;
}

int WriteParticleStrips(const std::string& folder, std::string_view filter)
{
    ContactSheet sheet(Paths::Join(folder, "particles"), StripSize);
    int count = 0;
    for (const std::string& name : ParticleEffect::Names())
    {
        if (!Strings::Contains("particles/" + name, filter))
            continue;
        Node& strip = sheet.AddCell(name + ", at a third of its size");
        // Frames show the middle of eight equal spans, from 0.0625 to 0.9375 of the duration. The
        // very start and end, where there may be little to see, are left out.
        for (int index = 0; index < ParticleFrames; ++index)
            ShowEffect(AddFrame(strip, index, ParticleFrames), name,
                       (static_cast<float>(index) + 0.5f) / ParticleFrames);
        ++count;
    }
    sheet.FinishPage();
    return count;
}
