#pragma once

#include "engine/core/Signal.h"
#include "engine/render/rig/RigTrack.h"
#include "engine/ui/Graphic.h"

#include <array>

class RigData;
struct RigLook;

// Shows a character of resources/rigs/, as large as fits its node: `<Rig rig="egg" skin="44" clip="idle"/>`.
// It can be set up before it is first active, and its time stands still while it is hidden. The graphic's colour tints
// it.
class Rig : public Graphic
{
public:
    static constexpr int TrackCount = 3;

    void SetRig(std::string_view name);
    const std::string& Skin() const { return m_Skin; }
    // "a/b" is the skin of that name or, if there is none, skin b over skin a.
    void SetSkin(std::string_view skin);
    bool HasSkin(std::string_view skin) const;

    // Each track is laid over those before it. A clip that has played once stays on its last frame; `done` is not
    // called for one that was cut short.
    void Play(std::string_view clip, int track = 0, Callback<void()> done = {});
    void Loop(std::string_view clip, int track = 0);
    // These wait for the track's clip to end, or to finish its current loop.
    void Queue(std::string_view clip, int track = 0, Callback<void()> done = {});
    void QueueLoop(std::string_view clip, int track = 0);
    void FadeOutTrack(int track, float seconds);
    // Back to the setup pose at once.
    void ClearTracks();

    // Empty for an empty track.
    const std::string& ClipName(int track = 0) const { return m_Tracks.at(track).ClipName(); }
    bool IsPlaying(int track = 0) const { return m_Tracks.at(track).IsPlaying(); }

    void SetTimeScale(float scale) { m_TimeScale = scale; }
    void SetMirrored(bool isMirrored) { m_IsMirrored = isMirrored; }
    // Moves all tracks on, whatever the time scale.
    void Advance(float seconds);

    // Where a bone is now, in the node's local units.
    Affine BoneTransform(std::string_view bone) const;

    Vec2 PreferredSize() const override;
    void Draw(Painter& painter) override;

    // With the name of the event.
    Signal<const std::string&> m_Event;
    // With the name of a clip that has played once to its end.
    Signal<const std::string&> m_Completed;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Posed;

    RigData& Data() const;
    const RigLook& Look() const;
    RigTrack::Entry EntryOf(std::string_view clip, bool isLooping, Callback<void()> done = {}) const;
    void PlayStartClip();
    RigTrack& TakeOver(int track);
    Affine FitInto(const Rect& area) const;
    const Posed& PoseIn(const Rect& area) const;

    std::string m_RigName;
    std::string m_Skin;
    // The layout's clip starts anew whenever the rig is shown, until code chooses one.
    std::string m_StartClip;
    bool m_LoopsStartClip = true;
    float m_TimeScale = 1;
    bool m_IsMirrored = false;

    std::array<RigTrack, TrackCount> m_Tracks;
    mutable RigData* m_Data = nullptr;
    mutable const RigLook* m_Look = nullptr;
};
