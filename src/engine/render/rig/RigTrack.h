#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct BonePose;
struct RigClip;

// One layer of a rig's animation: the clip that plays, the one it fades from, and those that wait their turn.
class RigTrack
{
public:
    struct Entry
    {
        // Null for the setup pose.
        const RigClip* m_Clip = nullptr;
        std::string m_Name;
        bool m_IsLooping = false;
        Callback<void()> m_Done;
    };

    // Something that happened while advancing: an event of a clip, or its end.
    struct Notice
    {
        float m_SecondsAgo;
        std::string m_Name;
        bool m_IsEnd;
        Callback<void()> m_Done;
    };

    void Play(Entry entry);
    void Queue(Entry entry);
    void FadeOut(float seconds);

    const std::string& ClipName() const { return m_Current.m_Entry.m_Name; }
    bool IsPlaying() const { return m_Current.m_Entry.m_Clip && !m_Current.m_IsOver; }

    void Advance(float seconds, std::vector<Notice>& notices);
    void Apply(std::span<BonePose> poses, std::vector<BonePose>& scratch) const;

private:
    struct Playing
    {
        void Apply(std::span<BonePose> poses) const;

        Entry m_Entry;
        float m_Time = 0;
        size_t m_NextEvent = 0;
        bool m_IsOver = false;
    };

    void Begin(Entry entry, float mixSeconds);
    float AdvanceLap(float seconds, std::vector<Notice>& notices);
    void AdvanceMix(float seconds);

    Playing m_Current;
    std::optional<Playing> m_Previous;
    float m_MixSeconds = 0;
    float m_MixTime = 0;
    std::vector<Entry> m_Queue;
};
