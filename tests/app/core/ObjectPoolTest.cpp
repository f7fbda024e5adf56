#include "app/core/MonoObjPool.h"
#include "app/core/Timer.h"
#include "support/SceneTest.h"

namespace
{
struct ObjectPoolTest : SceneTest
{
    Node& m_Shelf = Scene().AddChild("Shelf");
    Node& m_Stage = Scene().AddChild("Stage");
    ObjectPool<Node> m_Pool{&m_Shelf, Scene().AddChild("Prefab"), 2};
};
} // namespace

TEST_F(ObjectPoolTest, TheLastRecycledComesBackFirstAndOnlyOnce)
{
    Node& a = m_Pool.UseObject(&m_Stage);
    Node& b = m_Pool.UseObject(&m_Stage);
    EXPECT_EQ(m_Shelf.ChildCount(), 0);
    for (Node* object : {&a, &b, &a, static_cast<Node*>(nullptr)})
        m_Pool.RecycleObject(object);
    EXPECT_EQ(a.Parent(), &m_Shelf);
    EXPECT_FALSE(a.IsActive());

    EXPECT_EQ(&m_Pool.UseObject(), &b);
    EXPECT_EQ(&m_Pool.UseObject(), &a);
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(m_Pool.ReuseObject(), nullptr);
}

TEST_F(ObjectPoolTest, FreeObjectsThatWereDestroyedAreSkipped)
{
    m_Shelf.Child(0)->DestroyNode();
    RunFrames();
    m_Shelf.Child(0)->DestroyNode();
    EXPECT_FALSE(m_Pool.UseObject(&m_Stage).IsDestroying());
}

TEST_F(ObjectPoolTest, OnlyAMoveToAnotherParentResetsTheTransform)
{
    Node& object = m_Pool.UseObject();
    object.SetScale(3);
    m_Pool.RecycleObject(&object);
    EXPECT_EQ(m_Pool.UseObject(&m_Shelf).Scale().x, 3);
    m_Pool.RecycleObject(&object);
    EXPECT_EQ(m_Pool.UseObject(&m_Stage).Scale().x, 1);
}

TEST_F(ObjectPoolTest, AKeyedPoolKnowsOnlyItsOwnKinds)
{
    const auto create = [](int kind, Node* parent) -> Node& { return parent->AddChild(std::to_string(kind)); };
    ObjectsPool<int, Node> pools(&m_Shelf, create, {{1, 1}, {2, 0}});
    EXPECT_EQ(pools.UseObject(2)->Name(), "2");
    EXPECT_EQ(pools.UseObject(3), nullptr);
}

TEST_F(ObjectPoolTest, APoolFromALayoutHandsOutTheCopysComponent)
{
    Node& node = Build(R"(<Node class="MonoObjPool"><Node name="m_Prefab"/></Node>)");
    node.Find("m_Prefab")->AddComponent<Timer>();
    MonoObjPool& pool = *node.GetComponent<MonoObjPool>();
    pool.Init(0, true);

    Timer* timer = pool.UseObject<Timer>(&m_Stage);
    ASSERT_TRUE(timer);
    pool.RecycleObject(timer);
    EXPECT_EQ(timer->Parent(), &node);
    EXPECT_EQ(pool.UseObject<Timer>(), timer);
}
