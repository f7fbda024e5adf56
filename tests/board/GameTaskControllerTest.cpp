/*
 * Checks when queued and parallel tasks begin and when the controller reports that all work is
 * over. Play notes the time its body starts, the callbacks given to Init count starts and note
 * ends, and the tests compare these times with the schedule.
 */
#include "board/GameTaskController.h"

#include "engine/core/Clock.h"
#include "support/SceneTest.h"

namespace
{
class GameTaskControllerTest : public SceneTest
{
protected:
    // Times are seen only at frames, so a few frames of lateness are allowed.
    static constexpr float Slack = 3 * FrameSeconds;

    GameTaskControllerTest()
    {
        m_Tasks.Init({&m_Tasks, [this] { ++m_Starts; }}, {&m_Tasks, [this] { m_Ends.push_back(Now()); }});
    }

    float Now() const { return static_cast<float>(Clock::Time() - m_Zero); }
    Routine Play(float seconds)
    {
        m_Began.push_back(Now());
        co_await Wait(seconds);
    }

    GameTaskController& m_Tasks = Scene().AddChild("Board").AddComponent<GameTaskController>();
    double m_Zero = Clock::Time();
    int m_Starts = 0;
    std::vector<float> m_Began;
    std::vector<float> m_Ends;
};

TEST_F(GameTaskControllerTest, QueuedTasksRunInTurnAndTheirDelaysCountFromQueueing)
{
    // The second task's delay of 0.2 is over by the time the first ends, so it begins at 0.5. The
    // third waits until 0.9, and the last has no routine and only holds the end back to 1.5.
    m_Tasks.EnqueueTask({Play(0.5f)});
    m_Tasks.EnqueueTask({Play(0.1f), 0.2f});
    m_Tasks.EnqueueTask({Play(0.1f), 0.9f});
    m_Tasks.EnqueueTask({std::nullopt, 1.5f});
    RunSeconds(2);

    ASSERT_EQ(m_Began.size(), 3u);
    EXPECT_EQ(m_Began[0], 0);
    EXPECT_NEAR(m_Began[1], 0.5f, Slack);
    EXPECT_NEAR(m_Began[2], 0.9f, Slack);
    ASSERT_EQ(m_Ends.size(), 1u);
    EXPECT_NEAR(m_Ends[0], 1.5f, Slack);
}

TEST_F(GameTaskControllerTest, ItEndsWithTheLastOfItsWorkAndAWaitIsNeverShortened)
{
    m_Tasks.WaitTime(0);
    EXPECT_EQ(m_Starts, 0);

    // The longest wait wins: the 0.2 asked for last does not pull the end forward from 0.9, and
    // the task is done by 0.1 + 0.3 = 0.4.
    m_Tasks.WaitTime(0.4f);
    m_Tasks.WaitTime(0.9f);
    m_Tasks.WaitTime(0.2f);
    m_Tasks.AddTask({Play(0.3f), 0.1f});
    RunSeconds(1);
    // Added tasks run side by side, so this second stretch lasts 0.5 seconds and not 0.7, ending
    // at 1.0 + 0.5.
    m_Tasks.AddTask({Play(0.5f)});
    m_Tasks.AddTask({Play(0.2f)});
    RunSeconds(1);

    EXPECT_NEAR(m_Began.front(), 0.1f, Slack);
    ASSERT_EQ(m_Ends.size(), 2u);
    EXPECT_NEAR(m_Ends[0], 0.9f, Slack);
    EXPECT_NEAR(m_Ends[1], 1.5f, Slack);
}
} // namespace
