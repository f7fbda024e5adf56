#include "app/core/MonoSingleton.h"
#include "support/SceneTest.h"

template <template <class> class Base>
struct ReentrantManager : Base<ReentrantManager<Base>>
{
    void OnInit() override
    {
        ++m_InitCount;
        ReentrantManager::Instance().Init();
    }

    int m_InitCount = 0;
};

struct SceneManager : MonoSingleton<SceneManager>
{
};

template <class T>
struct SingletonTest : SceneTest
{
};
using Managers = testing::Types<ReentrantManager<Singleton>, ReentrantManager<MonoSingleton>>;
TYPED_TEST_SUITE(SingletonTest, Managers);

TYPED_TEST(SingletonTest, EachInstanceIsSetUpOnceEvenWhenItsSetUpAsksForIt)
{
    for (int life = 0; life < 2; ++life)
    {
        EXPECT_FALSE(TypeParam::CheckInstance());
        const Ref<TypeParam> manager = TypeParam::Instance();
        EXPECT_TRUE(manager->IsInited());
        EXPECT_EQ(TypeParam::Instance().m_InitCount, 1);
        manager->Destroy();
        this->RunFrames();
        EXPECT_FALSE(manager);
    }
}

using MonoSingletonTest = SceneTest;

TEST_F(MonoSingletonTest, TheFirstInASceneIsKeptAndALaterOneDestroysItself)
{
    const Ref<SceneManager> first = Scene().AddChild("First").AddComponent<SceneManager>();
    const Ref<SceneManager> second = Scene().AddChild("Second").AddComponent<SceneManager>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&SceneManager::Instance(), first);
    EXPECT_FALSE(Scene().Contains(*first));
}

TEST_F(MonoSingletonTest, OneMadeOnDemandIsNamedAfterItsType)
{
    EXPECT_EQ(SceneManager::Instance().Name(), "SceneManager");
}
