/*
 * Plays one clip at a time, fades from the one before and works through a queue. Play, Queue and
 * FadeOut change what runs, Advance moves time on and collects notices, and Apply writes the
 * result into the poses without changing the track. Play and Queue need an entry with a clip,
 * while FadeOut begins an empty one that leaves the poses as they came.
 */
#include "engine/render/rig/RigTrack.h"

#include "engine/render/rig/RigClip.h"

namespace
{
BonePose Mix(const BonePose& from, const BonePose& to, float t)
{
    // Going from 350 to 10 degrees, the remainder of 340 is -20, so the angle runs from -10
    // through 0 to 10.
    return {Lerp(from.m_Position, to.m_Position, t),
            // The short way round, so that a clip that ended on a full turn does not unwind it.
            to.m_Rotation + std::remainder(from.m_Rotation - to.m_Rotation, 360.0f) * (1 - t),
            Lerp(from.m_Scale, to.m_Scale, t), Lerp(from.m_Alpha, to.m_Alpha, t), Lerp(from.m_Color, to.m_Color, t),
            t < 0.5f ? from.m_Picture : to.m_Picture};
}
} // namespace

void RigTrack::Play(Entry entry)
{
    m_Queue.clear();
    // Read before the entry is moved away.
    const float mixSeconds = entry.m_Clip->m_Mix;
    Begin(std::move(entry), mixSeconds);
}

void RigTrack::Queue(Entry entry)
{
    if (IsPlaying())
        m_Queue.push_back(std::move(entry));
    else
        Play(std::move(entry));
}

void RigTrack::FadeOut(float seconds)
{
    m_Queue.clear();
    if (m_Current.m_Entry.m_Clip)
        Begin({}, seconds);
}

void RigTrack::Begin(Entry entry, float mixSeconds)
{
    // In the middle of a fade, the next one starts from whichever clip shows more.
    const bool keepsPrevious = m_Previous && m_MixTime < m_MixSeconds / 2;
    if (!keepsPrevious)
        m_Previous = m_Current.m_Entry.m_Clip ? std::optional(std::move(m_Current)) : std::nullopt;
    // Apply divides by the mix length, so no previous clip may stay when it is 0.
    if (mixSeconds <= 0)
        m_Previous.reset();
    m_Current = {std::move(entry)};
    m_MixSeconds = mixSeconds;
    m_MixTime = 0;
}

void RigTrack::Advance(float seconds, std::vector<Notice>& notices)
{
    while (seconds > 0 && IsPlaying())
        seconds = AdvanceLap(seconds, notices);
    // With nothing left to play, a fade still has to run on.
    AdvanceMix(seconds);
}

// Plays up to the end of the clip at most, and gives the seconds that are left.
float RigTrack::AdvanceLap(float seconds, std::vector<Notice>& notices)
{
    const RigClip& clip = *m_Current.m_Entry.m_Clip;
    const float goal = m_Current.m_Time + seconds;
    // At time 0.9 of a clip of length 1, a step of 0.3 leaves 0.2 for the next lap, and the fade
    // advances by 0.1.
    const float left = std::max(goal - clip.m_Length, 0.0f);
    m_Current.m_Time = std::min(goal, clip.m_Length);
    AdvanceMix(seconds - left);

    const auto& events = clip.m_Events.m_Keys;
    for (size_t& next = m_Current.m_NextEvent; next < events.size() && events[next].m_Time <= m_Current.m_Time; ++next)
        notices.push_back({goal - events[next].m_Time, events[next].m_Value, false, {}});
    if (goal < clip.m_Length)
        return 0;

    const Entry& entry = m_Current.m_Entry;
    if (!entry.m_IsLooping)
        notices.push_back({left, entry.m_Name, true, entry.m_Done});
    if (!m_Queue.empty())
    {
        const float mixSeconds = m_Queue.front().m_Clip->m_Mix;
        Begin(std::move(m_Queue.front()), mixSeconds);
        m_Queue.erase(m_Queue.begin());
    }
    else if (entry.m_IsLooping && clip.m_Length > 0)
    {
        // Only for a length above 0: an empty loop would hand back all its seconds and keep
        // Advance running forever.
        m_Current.m_Time = 0;
        m_Current.m_NextEvent = 0;
    }
    else
        m_Current.m_IsOver = true;
    return left;
}

void RigTrack::AdvanceMix(float seconds)
{
    if (!m_Previous)
        return;
    const float length = m_Previous->m_Entry.m_Clip->m_Length;
    const float time = m_Previous->m_Time + seconds;
    m_Previous->m_Time =
        m_Previous->m_Entry.m_IsLooping && length > 0 ? std::fmod(time, length) : std::min(time, length);
    m_MixTime += seconds;
    if (m_MixTime >= m_MixSeconds)
        m_Previous.reset();
}

void RigTrack::Apply(std::span<BonePose> poses, std::vector<BonePose>& scratch) const
{
    if (!m_Previous)
        return m_Current.Apply(poses);

    // Both clips start from the same incoming poses.
    scratch.assign(poses.begin(), poses.end());
    m_Previous->Apply(scratch);
    m_Current.Apply(poses);
    for (size_t bone = 0; bone < poses.size(); ++bone)
        poses[bone] = Mix(scratch[bone], poses[bone], m_MixTime / m_MixSeconds);
}

void RigTrack::Playing::Apply(std::span<BonePose> poses) const
{
    if (m_Entry.m_Clip)
        m_Entry.m_Clip->Apply(m_Time, poses);
}
