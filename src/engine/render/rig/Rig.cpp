/*
 * Plays clips on a few tracks and draws the bones in the pose that results. The data and the look
 * are fetched when first needed and then kept as pointers, which SetRig() and SetSkin() replace.
 * Advance() moves the tracks and afterwards tells the listeners; it poses nothing. The pose is
 * built anew from the setup pose whenever Draw() or BoneTransform() asks for it.
 */
#include "engine/render/rig/Rig.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/render/rig/RigData.h"

REGISTER_COMPONENT(Rig);

// The bones of the rig that was posed last. All rigs share it, so that drawing allocates nothing.
struct Rig::Posed
{
    // With the alpha and colour that each inherits.
    std::vector<BonePose> m_Poses;
    // From each bone to the units of the area that the rig was fitted into.
    std::vector<Affine> m_Transforms;
    std::vector<BonePose> m_Scratch;
};

void Rig::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("rig, skin, clip, loop, speed, mirror", m_RigName, m_Skin, m_StartClip, m_LoopsStartClip, m_TimeScale,
           m_IsMirrored);
}

void Rig::OnEnable()
{
    // Reports missing content also in a run that never draws.
    Look();
    PlayStartClip();
}

void Rig::PlayStartClip()
{
    // Without a start clip the tracks are left alone, so clips chosen by code go on from where
    // they stood.
    if (m_StartClip.empty())
        return;
    m_Tracks = {};
    m_Tracks.front().Play(EntryOf(m_StartClip, m_LoopsStartClip));
}

void Rig::OnUpdate()
{
    Advance(Clock::DeltaTime() * m_TimeScale);
}

void Rig::SetRig(std::string_view name)
{
    // The clips on the tracks refer to bones of the old rig by index, so they must go first. The
    // old data must be forgotten before SetSkin(), which takes the look from Data().
    ClearTracks();
    m_RigName = name;
    m_Data = nullptr;
    SetSkin({});
}

void Rig::SetSkin(std::string_view skin)
{
    m_Skin = skin;
    m_Look = &Data().Look(m_Skin);
}

bool Rig::HasSkin(std::string_view skin) const
{
    return Data().HasSkin(skin);
}

void Rig::Play(std::string_view clip, int track, Callback<void()> done)
{
    TakeOver(track).Play(EntryOf(clip, false, std::move(done)));
}

void Rig::Loop(std::string_view clip, int track)
{
    TakeOver(track).Play(EntryOf(clip, true));
}

void Rig::Queue(std::string_view clip, int track, Callback<void()> done)
{
    TakeOver(track).Queue(EntryOf(clip, false, std::move(done)));
}

void Rig::QueueLoop(std::string_view clip, int track)
{
    TakeOver(track).Queue(EntryOf(clip, true));
}

void Rig::FadeOutTrack(int track, float seconds)
{
    TakeOver(track).FadeOut(seconds);
}

void Rig::ClearTracks()
{
    m_StartClip.clear();
    m_Tracks = {};
}

void Rig::Advance(float seconds)
{
    // Told only afterwards, because a listener may well play something else.
    std::vector<RigTrack::Notice> notices;
    for (RigTrack& track : m_Tracks)
        track.Advance(seconds, notices);
    // What happened longest ago is told first: 0.03 seconds ago comes before 0.01. Being stable,
    // the sort keeps ties in the order of the tracks.
    std::ranges::stable_sort(notices, std::greater(), &RigTrack::Notice::m_SecondsAgo);

    for (const RigTrack::Notice& notice : notices)
    {
        notice.m_Done();
        (notice.m_IsEnd ? m_Completed : m_Event).Raise(notice.m_Name);
    }
}

Affine Rig::BoneTransform(std::string_view bone) const
{
    if (const std::optional<int> index = Data().FindBone(bone))
        return PoseIn(LocalRect()).m_Transforms[*index];
    Data().Fail(Format("there is no bone \"{0}\"", bone));
    return {};
}

Vec2 Rig::PreferredSize() const
{
    return Data().Size();
}

void Rig::Draw(Painter& painter)
{
    const RigLook& look = Look();
    const Posed& posed = PoseIn(painter.Area());
    for (const int index : look.m_DrawOrder)
    {
        const BonePose& pose = posed.m_Poses[index];
        // NoPicture is no valid index, so it has to be tested before the lookup.
        const Sprite sprite = pose.m_Picture == BonePose::NoPicture ? Sprite() : look.m_Sprites[pose.m_Picture];
        const Color color = GetColor() * pose.m_Color.WithAlpha(pose.m_Color.a * pose.m_Alpha);
        if (!sprite || color.a <= 0)
            continue;

        const RigBone& bone = look.m_Bones[index];
        const Vec2 size = bone.m_Size.value_or(sprite.Size());
        // Puts the pivot on the bone's origin: a size of 100 by 50 with a pivot of 0.5, 0.5 starts
        // at -50, -25.
        const Vec2 corner = -size * bone.m_Pivot;
        painter.DrawSprite(sprite, {corner, corner + size}, color, posed.m_Transforms[index], bone.m_Blend);
    }
}

RigData& Rig::Data() const
{
    if (!m_Data)
        m_Data = &RigData::Load(m_RigName);
    return *m_Data;
}

const RigLook& Rig::Look() const
{
    if (!m_Look)
        m_Look = &Data().Look(m_Skin);
    return *m_Look;
}

RigTrack::Entry Rig::EntryOf(std::string_view clip, bool isLooping, Callback<void()> done) const
{
    // The name is copied, because the view need not outlive this call. A clip that is not there
    // gives an empty one and a content error.
    return {&Data().Clip(clip), std::string(clip), isLooping, std::move(done)};
}

// Every call that puts something on a track or fades it comes through here. If Play("wave", 1) is
// called before the rig is live, the start clip goes to track 0 first. Then the start clip is
// forgotten, so that OnEnable() does not reset the tracks. The track must be from 0 to TrackCount
// - 1, or at() throws.
RigTrack& Rig::TakeOver(int track)
{
    // A clip on an upper track goes over the layout's, which must be running by then.
    if (track > 0 && !IsLive())
        PlayStartClip();
    m_StartClip.clear();
    return m_Tracks.at(track);
}

Affine Rig::FitInto(const Rect& area) const
{
    const Vec2 size = Data().Size();
    const bool fits = !area.IsEmpty() && size.x > 0 && size.y > 0;
    // The smaller ratio keeps the whole rig inside: 50 by 50 in an area of 200 by 100 is scaled by
    // 2, not 4. With an empty area or size the scale stays 1, as there is nothing to divide by.
    const float scale = fits ? std::min(area.Size().x / size.x, area.Size().y / size.y) : 1;
    return Affine::Of(area.Centre(), 0, {m_IsMirrored ? -scale : scale, scale});
}

// The result is shared and overwritten by the next call, so use it or copy from it before then.
const Rig::Posed& Rig::PoseIn(const Rect& area) const
{
    const std::vector<RigBone>& bones = Look().m_Bones;
    Posed& posed = Global<Posed>();
    posed.m_Poses.resize(bones.size());
    posed.m_Transforms.resize(bones.size());
    // Starts from the setup pose each time, because the tracks change the poses in place and would
    // otherwise pile up from call to call.
    std::ranges::transform(bones, posed.m_Poses.begin(), &RigBone::m_Pose);
    for (const RigTrack& track : m_Tracks)
        track.Apply(posed.m_Poses, posed.m_Scratch);

    const Affine root = FitInto(area);
    // Parents come first, so a parent's alpha, colour and transform are final when its children
    // read them. An alpha of 0.8 under a parent at 0.5 becomes 0.4.
    for (size_t index = 0; index < bones.size(); ++index)
    {
        const int parent = bones[index].m_Parent;
        BonePose& pose = posed.m_Poses[index];
        const BonePose& above = parent < 0 ? BonePose() : posed.m_Poses[parent];
        pose.m_Alpha = Clamp01(pose.m_Alpha) * above.m_Alpha;
        pose.m_Color = pose.m_Color * above.m_Color;
        posed.m_Transforms[index] = (parent < 0 ? root : posed.m_Transforms[parent]) *
                                    Affine::Of(pose.m_Position, pose.m_Rotation, pose.m_Scale);
    }
    return posed;
}
