/*
 * Plays the chick's clips on two tracks, one for resting and one for moving. Starting a clip on
 * one track fades out the other, so that a pose and a move blend briefly and do not keep playing
 * over each other.
 */
#include "events/streak_pass_rush/views/streak/NuRiseSpine.h"

#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NuRiseSpine);

namespace
{
constexpr int RestTrack = 0;
constexpr int MoveTrack = 1;
constexpr float MixSeconds = 0.1f;
} // namespace

void NuRiseSpine::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Ani);
}

void NuRiseSpine::StopTrack(int index)
{
    m_Ani->FadeOutTrack(index, MixSeconds);
}

void NuRiseSpine::ClearAni()
{
    m_Ani->ClearTracks();
}

void NuRiseSpine::Rest(std::string_view clip)
{
    StopTrack(MoveTrack);
    m_Ani->Loop(clip, RestTrack);
}

void NuRiseSpine::MoveOnce(std::string_view clip)
{
    StopTrack(RestTrack);
    m_Ani->Play(clip, MoveTrack);
}

void NuRiseSpine::KeepMoving(std::string_view clip)
{
    StopTrack(RestTrack);
    m_Ani->Loop(clip, MoveTrack);
}
