/*
 * Checks the tween engine without any scene: eases, curves, sequences, loops, callbacks and
 * lifetimes. Most tests build tweens that drive a single number and callbacks that append letters
 * to a string, then advance time by hand and compare both. The same timeline is run with short and
 * long updates, since the result must not depend on the frame length. Other tests end tweens from
 * outside or from inside their own callbacks.
 */
#include "engine/scene/Tween.h"
#include "engine/core/Global.h"

#include <gtest/gtest.h>

namespace
{
class TweenTest : public testing::Test
{
protected:
    // Resets the shared tween state before the members go, since pending callbacks point at this
    // fixture.
    ~TweenTest() override { Globals::Reset(); }

    Tween ValueTo(float end, float seconds, const Owner* target = nullptr)
    {
        // Two stages: the outer function runs when the tween begins and captures the start value
        // at that moment, and the function it returns sets the value on each update.
        const auto begin = [=, this] { return [=, this, start = m_Value](float t) { m_Value = Lerp(start, end, t); }; };
        return Tween::Custom(target ? *target : m_Owner, seconds, begin).Ease(Ease::Linear);
    }

    Action Note(char letter)
    {
        return [=, this] { m_Notes += letter; };
    }

    float ValueAfter(float seconds)
    {
        UpdateTweens(seconds);
        return m_Value;
    }

    Owner m_Owner;
    float m_Value = 0;
    std::string m_Notes;
};
} // namespace

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>())
    {
        EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
        // A step of a thousandth may change the result by at most 0.05, which rules out jumps even
        // in the steepest eases.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
    // The first bounce touches the end value at 1 / 2.75 of the time.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-4f);
}

TEST(Ease, ACurvePassesThroughItsKeysAndNeverOvershootsThem)
{
    const Curve curve{{{0, 0}, {0.2f, 1.2f}, {0.9f, 1.1f}, {1, 0.5f}}};
    for (const auto [time, value] : curve.m_Keys)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    // Times before the first key and after the last are included. The values must stay between 0
    // and 1.2, the lowest and highest keys.
    for (int step = -10; step <= 110; ++step)
        EXPECT_NEAR(curve.Evaluate(step / 100.0f), 0.6f, 0.6001f);
}

TEST_F(TweenTest, AStepReadsItsStartValueWhenItBegins)
{
    Sequence(m_Owner).Append(ValueTo(10, 1)).Call([&] { m_Value += 10; }).Wait(1).Append(ValueTo(0, 1).Delay(1));
    EXPECT_FLOAT_EQ(ValueAfter(0.5f), 5);
    // At 3.5 s the last step is half done. It starts at 3 s from 20, after the callback added 10,
    // so it has reached 10. A start read when the sequence was built would give 0.
    EXPECT_FLOAT_EQ(ValueAfter(3), 10);
}

TEST_F(TweenTest, CallbacksKeepTheirOrderHoweverLongTheFrame)
{
    // The longest frame covers the whole timeline in one update, so callbacks of separate tweens
    // must still be sorted by time.
    for (const float frame : {0.01f, 0.37f, 10.0f})
    {
        m_Notes.clear();
        const Sequence inner = Sequence(m_Owner).Wait(0.1f).Call(Note('c')).Wait(0.5f).Then(Note('g'));
        Sequence(m_Owner)
            .OnStart(Note('a'))
            .Append(ValueTo(1, 1).Then(Note('h')))
            .Insert(0.2f, inner)
            .CallAt(0.5f, Note('e'))
            .Join(ValueTo(1, 0.1f).Then(Note('b')))
            .Call(Note('i'))
            .Then(Note('j'));
        ValueTo(1, 0.6f).Then(Note('f'));
        ValueTo(1, 0).Delay(0.4f).Then(Note('d'));
        // Ends at the same time as the sequence above but was made later, so its letter comes
        // last.
        ValueTo(1, 1).Then(Note('k'));

        for (float time = 0; time < 1.5f; time += frame)
            UpdateTweens(frame);
        EXPECT_EQ(m_Notes, "abcdefghijk") << frame;
    }
}

TEST_F(TweenTest, AnEmptySequenceCompletesInTheNextPass)
{
    Sequence(m_Owner).Then([&] { Sequence(m_Owner).Call(Note('a')).Then(Note('b')); });
    UpdateTweens(0);
    // A sequence created during a pass waits for the next one, even if it is empty of time.
    EXPECT_EQ(m_Notes, "");
    UpdateTweens(0);
    EXPECT_EQ(m_Notes, "ab");
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn)
{
    const struct
    {
        LoopType type;
        float inSecondLap;
        float atEnd;
    } cases[] = {{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};

    for (const auto& [type, inSecondLap, atEnd] : cases)
        for (const bool isSequence : {false, true})
        {
            m_Value = 0;
            m_Notes.clear();
            const Tween tween = isSequence ? Sequence(m_Owner).Append(ValueTo(8, 1)) : ValueTo(8, 1);
            tween.Loops(2, type).OnLoop(Note('l')).Then(Note('e'));
            EXPECT_FLOAT_EQ(ValueAfter(1.25f), inSecondLap);
            EXPECT_FLOAT_EQ(ValueAfter(5), atEnd);
            // The loop callback also runs for the last lap, just before completion.
            EXPECT_EQ(m_Notes, "lle");
        }
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsFromTheirFirstStartValues)
{
    const Sequence loop =
        Sequence(m_Owner).Append(ValueTo(4, 1)).Call(Note('a')).Append(ValueTo(12, 1)).Loops(Tween::Forever);
    // A lap lasts 2 s, so 4.5 s is halfway through the first step of the third lap, from 0 to 4.
    // Reading the start value again would begin that lap at 12.
    EXPECT_FLOAT_EQ(ValueAfter(4.5f), 2);
    EXPECT_FLOAT_EQ(ValueAfter(1), 8);
    EXPECT_EQ(m_Notes, "aaa");

    loop.Restart();
    EXPECT_FLOAT_EQ(ValueAfter(0.25f), 1);
}

TEST_F(TweenTest, AnEaseOverASequenceRunsEachCallbackOnce)
{
    // Both steps move at 10 a second, so the value is ten times the eased time. The bounce crosses
    // the callback's place at 0.9 more than once, yet it may run only once.
    Sequence(m_Owner).Append(ValueTo(9, 0.9f)).Call(Note('a')).Append(ValueTo(10, 0.1f)).Ease(Ease::OutBounce);
    for (int step = 1; step <= 100; ++step)
        ASSERT_NEAR(ValueAfter(0.01f), 10 * Evaluate(Ease::OutBounce, step / 100.0f), 0.01f);
    EXPECT_EQ(m_Notes, "a");
}

TEST_F(TweenTest, ACallbackMayKillPauseExtendOrCompleteItsSequence)
{
    const struct
    {
        std::function<void(const Sequence&)> act;
        const char* notes;
    } cases[] = {
        {[](const Sequence& own) { own.Kill(); }, ""},
        {[](const Sequence& own) { own.Pause(); }, ""},
        {[](const Sequence&) { Tween::KillById("own"); }, ""},
        {[](const Sequence& own) { own.Complete(); }, "ae"},
        {[](const Sequence& own) { own.OnUpdate([own] { own.Complete(); }); }, "ae"},
        {[&](const Sequence& own) { own.Wait(1).Call(Note('b')); }, "abe"},
        {[&](const Sequence&) { m_Owner.Renew(); }, ""},
    };
    for (const auto& each : cases)
    {
        m_Notes.clear();
        const Sequence sequence = Sequence(m_Owner).Id("own").Wait(1);
        sequence.Call([&each, sequence] { each.act(sequence); }).Call(Note('a')).Then(Note('e'));
        UpdateTweens(5);
        EXPECT_EQ(m_Notes, each.notes);
    }
}

TEST_F(TweenTest, APausedSequenceGoesOnWhereItStood)
{
    const Sequence sequence(m_Owner);
    sequence.Wait(1).Call([&] { sequence.Pause(); }).Append(ValueTo(10, 1));
    // The pause takes hold at 1 s and the other 4 s of the update are dropped, so the value has
    // not moved.
    EXPECT_FLOAT_EQ(ValueAfter(5), 0);
    sequence.Play();
    EXPECT_FLOAT_EQ(ValueAfter(0.5f), 5);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetButASequenceOnlySkipsIt)
{
    auto target = std::make_unique<Owner>();
    const Tween plain = ValueTo(5, 1, target.get()).Then(Note('x'));
    Sequence(m_Owner)
        .Append(ValueTo(5, 1, target.get()).Then(Note('y')))
        .CallAt(0.5f, [&] { target.reset(); })
        .Then(Note('e'));

    UpdateTweens(0.9f);
    EXPECT_FALSE(plain.IsActive());
    // Neither the plain tween nor the step reports completion once the target is gone.
    EXPECT_EQ(m_Notes, "");
    UpdateTweens(0.1f);
    EXPECT_EQ(m_Notes, "e");
    // Adding a hook to a dead tween and completing it has no effect.
    plain.Then(Note('z')).Complete();
    EXPECT_EQ(m_Notes, "e");
}

TEST_F(TweenTest, AnEndedTweenLetsGoOfWhatItsHooksHold)
{
    const auto held = std::make_shared<int>();
    const Sequence sequence(m_Owner);
    // The hooks hold the sequence that holds them, a cycle that would keep everything alive unless
    // ending the tween releases them.
    sequence.Append(ValueTo(1, 1).Then([held, sequence] {})).Call([held, sequence] {});
    sequence.Kill();
    UpdateTweens(0);
    // The handle is still in scope, so the release comes from the kill and not from its
    // destruction.
    EXPECT_EQ(held.use_count(), 1);
}
