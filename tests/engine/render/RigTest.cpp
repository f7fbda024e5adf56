/*
 * Checks skeletal rigs by where the "hand" bone ends up, by the order of their events and by the
 * colours they draw. Most tests show the same rig, play clips on one or more tracks, advance it by
 * an exact time and compare the bone with its resting place at (60, 0). The rest cover skins,
 * layout attributes, faulty content and the loading of the known rigs.
 */
#include "engine/render/rig/Rig.h"
#include "engine/core/Log.h"
#include "engine/render/rig/RigData.h"
#include "engine/scene/Instantiate.h"
#include "support/PictureTest.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{
class RigTest : public PictureTest
{
protected:
    static Rig& Arm(const std::string& attributes = "")
    {
        return *Show("<Rig rig='probe/arm' " + attributes + "/>").GetComponentInChildren<Rig>();
    }

    static testing::AssertionResult HandIsAt(const Rig& rig, Vec2 expected)
    {
        const Vec2 hand = rig.BoneTransform("hand").origin;
        // The tolerance absorbs rounding in the bone transforms, and the message gives the real
        // place when the check fails.
        return testing::AssertionResult(Distance(hand, expected) < 0.1f) << "it is at " << hand.x << " " << hand.y;
    }

    std::string m_Notes;
};
} // namespace

TEST_F(RigTest, ClipsMoveBonesAndWhatHangsOnThem)
{
    const struct
    {
        const char* clip;
        float seconds;
        Vec2 hand;
    } cases[] = {
        {"slide", 0.25f, {85, 0}}, {"turn", 9, {10, 50}}, {"bob", 0.75f, {60, -20}},
        {"twice", 0.25f, {85, 0}}, {"twice", 1, {60, 0}}, {"twice", 2.4f, {100, 0}},
    };
    for (const auto& [clip, seconds, hand] : cases)
    {
        Rig& rig = Arm();
        rig.Play(clip);
        rig.Advance(seconds);
        EXPECT_TRUE(HandIsAt(rig, hand)) << clip << " " << seconds;
    }
}

TEST_F(RigTest, SkinsCombineAndTheRigFitsItsNode)
{
    EXPECT_TRUE(HandIsAt(Arm("skin='long/high'"), {90, 30}));
    // Parts of a skin name separated by a slash are applied together: "long" adds 30 to x and
    // "high" adds 30 to y, which makes (90, 30) above.
    EXPECT_TRUE(HandIsAt(Arm("skin='a/b'"), {90, -5}));
    // This size halves the rig and the mirror flips it, so x 60 becomes -30.
    EXPECT_TRUE(HandIsAt(Arm("size='100 400' mirror='true'"), {-30, 0}));

    Rig& rig = Arm();
    EXPECT_TRUE(rig.HasSkin("long/high"));
    EXPECT_FALSE(rig.HasSkin("long/wide"));
    rig.SetSkin("long");
    EXPECT_TRUE(HandIsAt(Clone(rig, nullptr), {90, 0}));
}

TEST_F(RigTest, TracksAddUpAndFade)
{
    Rig& rig = Arm();
    rig.Play("slide");
    rig.Play("turn", 2);
    rig.Advance(1);
    // The tracks add their offsets: "slide" gives +100 in x after one second and "turn" gives
    // (-50, 50), so the hand is at (60 + 100 - 50, 50).
    EXPECT_TRUE(HandIsAt(rig, {110, 50}));

    rig.FadeOutTrack(2, 0.1f);
    rig.Play("rest");
    rig.Advance(0.25f);
    // The turn has faded out completely, and x 110 is halfway between the slide's 160 and the
    // resting 60, so "rest" is still blending in.
    EXPECT_TRUE(HandIsAt(rig, {110, 0}));
    rig.ClearTracks();
    EXPECT_TRUE(HandIsAt(rig, {60, 0}));
}

TEST_F(RigTest, EventsAndEndsKeepTheirOrderOverALongFrame)
{
    Rig& rig = Arm();
    rig.m_Event.Connect(&rig, [&](const std::string& name) { m_Notes += name + " "; });
    rig.m_Completed.Connect(&rig, [&](const std::string& clip) { m_Notes += "/" + clip + " "; });
    rig.Loop("slide");
    rig.Play("turn", 1, {&rig, [&] { m_Notes += "cut "; }});
    // Replacing a clip before it ends drops its completion callback, so "cut" must not appear in
    // the notes.
    rig.Play("turn", 1);
    rig.Advance(1.25f);
    // A lap of a looping clip does not count as completed, which is why there is "/turn" but no
    // "/slide".
    EXPECT_EQ(std::exchange(m_Notes, ""), "start turning half /turn start ");

    // The queued clip waits for the current lap to finish, and its callback may start another clip
    // in the middle of the same long advance.
    rig.Queue("turn", 0, {&rig, [&] { rig.Play("bob"); }});
    rig.Advance(5);
    EXPECT_EQ(m_Notes, "half turning /turn ");
    EXPECT_EQ(rig.ClipName(), "bob");
}

TEST_F(RigTest, TheLayoutsClipRestartsWhenShownUntilCodeChoosesOne)
{
    Rig& rig = Arm("clip='slide' loop='false' speed='2'");
    RunSeconds(0.25f);
    // At double speed 0.25 s plays half a second of the clip: 60 + 50 = 110.
    EXPECT_TRUE(HandIsAt(rig, {110, 0}));
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_TRUE(HandIsAt(rig, {60, 0}));

    Rig& hidden = Arm("clip='slide' active='false'");
    // A clip chosen by code while the node is hidden replaces the layout's one. It does not
    // advance until the node is shown, so the hand is still at rest then.
    hidden.Play("turn");
    RunSeconds(1);
    hidden.SetActive(true);
    EXPECT_TRUE(HandIsAt(hidden, {60, 0}));
    RunSeconds(1);
    EXPECT_TRUE(HandIsAt(hidden, {10, 50}));
}

TEST_F(RigTest, DrawsPicturesInTheirOrderAndColour)
{
    Rig& rig = Arm();
    ExpectColors({{{10, 0}, Red}, {{60, 0}, Black}});
    rig.Play("show");
    // Playing a clip applies its first pose at once, without an advance.
    ExpectColors({{{5, 0}, Black}, {{23, 0}, Green}});
    rig.Advance(1);
    ExpectColors({{{23, 0}, White}, {{60, 0}, Green}});
    rig.SetColor(Color::FromRgb(Blue));
    ExpectColors({{{10, 0}, Blue}});
    rig.SetSkin("high");
    ExpectColors({{{5, 30}, Black}});
}

TEST_F(RigTest, WhatIsMissingIsAContentErrorAndTheGameGoesOn)
{
    Rig& rig = Arm("skin='long/wide'");
    // A missing clip still reports its end, so code that waits for it is not left hanging.
    rig.Play("dance", 0, {&rig, [&] { m_Notes = "done"; }});
    Show("<Rig rig='probe/faulty'/><Rig rig='probe/absent'/>");
    RunFrames();

    EXPECT_EQ(m_Notes, "done");
    EXPECT_THAT(Log::TakeContentErrors(),
                testing::UnorderedElementsAre(
                    HasSubstr("arm.xml: there is no skin \"wide\""), HasSubstr("arm.xml: there is no clip \"dance\""),
                    HasSubstr("faulty.xml: line 2: <root> takes no \"colour\""), HasSubstr("no sprite \"fx/nothing\""),
                    HasSubstr("line 4: cannot read rotate"), HasSubstr("line 5: there is no bone"),
                    HasSubstr("line 6: there is no clip"), HasSubstr("rigs/probe/absent.xml")));
}

TEST_F(RigTest, EveryRigLoadsInEverySkin)
{
    for (const std::string& name : RigData::Names())
    {
        // Its faults are deliberate and would leave content errors behind.
        if (name == "probe/faulty")
            continue;
        for (const std::string& skin : RigData::Load(name).SkinNames())
            EXPECT_FALSE(RigData::Load(name).Look(skin).m_Bones.empty()) << name;
    }
}
