#include "app/core/EventManager.h"

#include "support/SceneTest.h"

namespace
{
constexpr auto Ping = "Ping";

struct Listener : Owner
{
    void Hear(const EventInfo& info) { m_Heard += info.Value.As<std::string>("?"); }
    void Count() { ++m_Count; }

    std::string m_Heard;
    int m_Count = 0;
};

struct EventManagerTest : SceneTest
{
    void Listen(Owner& owner, char mark)
    {
        m_Bus.RegisterEvent(Ping, &owner, [this, mark] { m_Calls += mark; });
    }
    std::string Raise()
    {
        m_Bus.TriggerEvent(Ping);
        return std::exchange(m_Calls, {});
    }

    EventManager& m_Bus = EventManager::Instance();
    Owner m_A;
    Owner m_B;
    std::string m_Calls;
};
} // namespace

TEST_F(EventManagerTest, RemovingTakesTheOwnersLatestRegistration)
{
    Listen(m_A, 'a');
    Listen(m_B, 'b');
    Listen(m_A, 'c');
    EXPECT_EQ(Raise(), "abc");
    m_Bus.RemoveEvent(Ping, &m_A);
    EXPECT_EQ(Raise(), "ab");
    m_Bus.RemoveEvent(Ping, &m_A);
    m_Bus.RemoveEvent(Ping, &m_A);
    m_Bus.RemoveEvent("Other", &m_B);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventManagerTest, ChangesDuringARaiseWaitForTheNextButTheDeadAreSkipped)
{
    auto doomed = std::make_unique<Owner>();
    m_Bus.RegisterEvent(Ping, &m_A, [&] {
        m_Bus.RemoveEvent(Ping, &m_A);
        m_Bus.RemoveEvent(Ping, &m_B);
        Listen(m_A, 'n');
        doomed.reset();
    });
    Listen(*doomed, 'd');
    Listen(m_B, 'b');
    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise(), "n");
}

TEST_F(EventManagerTest, LaterHandlersSeeAChangedPayload)
{
    Listener listener;
    m_Bus.RegisterEvent(Ping, &listener, &Listener::Hear);
    m_Bus.RegisterEvent(Ping, &m_A, [](EventInfo& info) { info.Value = "new"; });
    m_Bus.RegisterEvent(Ping, &listener, &Listener::Hear);
    m_Bus.RegisterEvent(Ping, &listener, &Listener::Count);
    m_Bus.TriggerEvent(Ping, 7);
    EXPECT_EQ(listener.m_Heard, "?new");
    EXPECT_EQ(listener.m_Count, 1);
}

TEST_F(EventManagerTest, AListKeepsItsOrderAndTypes)
{
    EventInfo seen;
    m_Bus.RegisterEvent(Ping, &m_A, [&](const EventInfo& info) { seen = info; });

    m_Bus.TriggerEvent(Ping, {3, 0.5, Ref<Owner>(m_B), Vec2{1, 2}});
    EXPECT_FALSE(seen.Value.HasValue());
    EXPECT_TRUE((seen.ValueList.Holds<int, float, Owner*, Vec2>()));
    EXPECT_FALSE((seen.ValueList.Holds<int, float>()));
    EXPECT_EQ(seen.ValueList[2].As<Owner*>(), &m_B);
    EXPECT_EQ(seen.ValueList[4].As<int>(-1), -1);

    m_Bus.TriggerEvent(Ping, {true});
    EXPECT_TRUE(seen.ValueList.Holds<bool>());
}
