#include "app/core/Timer.h"

#include "app/core/ExtensionMethod.h"
#include "app/core/ForwardTimer.h"
#include "engine/host/Frame.h"
#include "support/SceneTest.h"

namespace
{
struct TimerTest : SceneTest
{
    Action Counter()
    {
        return [this] { ++m_Calls; };
    }

    Node& m_Node = Scene().AddChild("Clock");
    Ref<Timer> m_Timer = ExtensionMethod::CreateTimer(&m_Node);
    int m_Calls = 0;
};
} // namespace

TEST_F(TimerTest, WithNoTimeLeftItCompletesInsidePlay)
{
    m_Timer->SetTimer(3, Counter());
    m_Timer->Play(5);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(m_Timer->UsedTime(), 3);
    EXPECT_FALSE(m_Timer->IsPlay());
}

TEST_F(TimerTest, ItRunsItsCyclesAroundAPauseAndThenRemovesItself)
{
    m_Timer->SetTimer(1, Counter(), 3, true);
    m_Timer->Play();
    RunSeconds(1.5f);
    m_Timer->Pause();
    RunSeconds(2);
    EXPECT_EQ(m_Calls, 1);
    m_Timer->Resume();
    RunSeconds(0.6f);
    EXPECT_EQ(m_Calls, 2);
    RunSeconds(3);
    EXPECT_EQ(m_Calls, 3);
    EXPECT_FALSE(m_Timer);
}

TEST_F(TimerTest, AnEndlessTimerOfNoLengthRunsOneCycleAFrame)
{
    m_Timer->SetTimer(0, Counter(), Timer::Forever);
    m_Timer->Play();
    RunFrames(5);
    EXPECT_EQ(m_Calls, 6);
}

TEST_F(TimerTest, AnEndlessTimerKeepsToItsLengthHoweverTheFramesFall)
{
    // Ten minutes of frames of each length; a frame longer than a whole cycle completes only one.
    const std::pair<float, int> frames[] = {
        {1.0f / 60, 36'000}, {1.0f / 30, 18'000}, {1.0f / 144, 86'400}, {0.4f, 1500}, {2.5f, 240}};
    for (const auto& [frameSeconds, count] : frames)
    {
        m_Calls = 0;
        m_Timer->SetTimer(1, Counter(), Timer::Forever);
        m_Timer->Play();
        for (int frame = 0; frame < count; ++frame)
            RunFrame(frameSeconds);
        EXPECT_NEAR(m_Calls, frameSeconds > 1 ? count : 600, 1) << frameSeconds;
        m_Timer->Stop();
    }
}

TEST_F(TimerTest, StopOrPlayInTheCallbackStands)
{
    m_Timer->SetTimer(
        1, [this] { m_Timer->Stop(); }, Timer::Forever);
    m_Timer->Play();
    RunSeconds(1.1f);
    EXPECT_FALSE(m_Timer->IsPlay());

    m_Timer->SetTimer(
        1, [this] { m_Timer->Play(0.5f); }, 0, true);
    m_Timer->Play();
    RunSeconds(1.25f);
    ASSERT_TRUE(m_Timer);
    EXPECT_TRUE(m_Timer->IsPlay());
    EXPECT_NEAR(m_Timer->UsedTime(), 0.75f, 0.05f);
}

TEST_F(TimerTest, AForwardTimerReportsEachNewSecondUntilStopped)
{
    std::vector<int> seconds;
    ForwardTimer& clock = ExtensionMethod::CreateForwardTimer(&m_Node);
    clock.SetTimer({}, [&](int second) { seconds.push_back(second); });
    clock.Play(2.5f);
    RunSeconds(0.6f);
    clock.Pause();
    RunSeconds(2);
    clock.Resume();
    RunSeconds(1);
    clock.Stop();
    RunSeconds(2);
    EXPECT_EQ(seconds, (std::vector{3, 4}));
}

TEST_F(TimerTest, ADelayedCallRunsAtOnceWithoutADelayAndEndsWithItsNode)
{
    EXPECT_FALSE(ExtensionMethod::DelayInvoke(&m_Node, Counter(), 0).IsRunning());
    ExtensionMethod::DelayInvoke(&m_Node, Counter(), 0.5f);
    ExtensionMethod::DelayInvoke(&m_Node, Counter(), 2);
    EXPECT_EQ(m_Calls, 1);
    RunSeconds(1);
    m_Node.SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(m_Calls, 2);
}
