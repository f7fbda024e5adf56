/*
 * Lays a clip over an array of poses at a given time. The parts, which are clips themselves, go
 * first and recursively; the clip's own motions follow and so have the last word on alpha, colour
 * and picture.
 */
#include "engine/render/rig/RigClip.h"

void RigClip::Motion::Apply(float time, float clipLength, float weight, BonePose& pose) const
{
    constexpr Vec2 Unscaled{1, 1};
    time -= m_Delay;
    pose.m_Position += m_Move.At(time, clipLength, {}) * weight;
    pose.m_Rotation += m_Rotate.At(time, clipLength, 0) * weight;
    // The weight blends the factor from 1: a scale of 3 at weight 0.5 multiplies by 2.
    pose.m_Scale = pose.m_Scale * Lerp(Unscaled, m_Scale.At(time, clipLength, Unscaled), weight);
    pose.m_Alpha = m_Alpha.At(time, clipLength, pose.m_Alpha);
    pose.m_Color = m_Color.At(time, pose.m_Color);

    // Finds the last swap at or before this time, so swaps must be sorted. Before the first one
    // the picture stays.
    const auto next = std::ranges::upper_bound(m_Swaps, time, {}, &Swap::m_Time);
    if (next != m_Swaps.begin())
        pose.m_Picture = (next - 1)->m_Picture.value_or(pose.m_Picture);
}

float RigClip::Motion::End() const
{
    return m_Delay + std::max({m_Move.m_Keys.End(), m_Rotate.m_Keys.End(), m_Scale.m_Keys.End(), m_Alpha.m_Keys.End(),
                               m_Color.End(), m_Swaps.empty() ? 0 : m_Swaps.back().m_Time});
}

void RigClip::Apply(float time, std::span<BonePose> poses, float weight) const
{
    for (const Part& part : m_Parts)
    {
        const float length = part.m_Clip->m_Length;
        float partTime = (time - part.m_Start.value_or(0)) * part.m_Speed;
        // Without a start it loops: 2.5 seconds into a length of 1 is 0.5.
        if (!part.m_Start)
            partTime = length > 0 ? std::fmod(partTime, length) : 0;
        if (partTime >= 0 && (partTime <= length || part.m_Holds))
            part.m_Clip->Apply(std::min(partTime, length), poses, weight * part.m_Weight);
    }
    for (const Motion& motion : m_Motions)
        motion.Apply(time, m_Length, weight, poses[motion.m_Bone]);
}
