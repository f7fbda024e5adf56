/*
 * Tests that handles and callbacks tied to an Owner stop working once it ends, whether it is
 * destroyed, expired or renewed.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Lifetime, HandlesAndCallbacksEndWithTheirOwner)
{
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    const Ref<Owner> handle = owner.get();
    const Callback<void()> callback{owner.get(), [&] { ++calls; }};

    callback();
    EXPECT_TRUE(handle);
    owner.reset();
    callback();

    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 1);
}

TEST(Lifetime, ASignalSkipsHandlersWhoseOwnerDiedDuringTheRaise)
{
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    auto signal = std::make_unique<Signal<>>();
    // The handler destroys its own owner, the next handler's and the signal being raised, so Raise
    // must not lean on any of them once it returns.
    signal->Connect(first.get(), [&] {
        first.reset();
        second.reset();
        signal.reset();
    });
    signal->Connect(second.get(), [] { FAIL() << "its owner is gone"; });

    signal->Raise();
}

namespace
{
// Takes a handle to itself once it has ended, as a component may while it is taken down.
class EndingOwner : public Owner
{
public:
    Ref<EndingOwner> HandleAfterItsEnd()
    {
        Expire();
        return this;
    }
};
} // namespace

TEST(Lifetime, AHandleLivesFromItsOwnersStartOrRenewalToItsEnd)
{
    EndingOwner ended;
    EXPECT_FALSE(ended.HandleAfterItsEnd());

    Owner neverAsked;
    // Renewing an owner that no handle was taken from must not leave it ended.
    neverAsked.Renew();
    EXPECT_TRUE(Ref<Owner>(&neverAsked));

    Owner renewed;
    const Ref<Owner> before = &renewed;
    // Renewing cuts off earlier handles while later ones work, though both point at the same
    // object.
    renewed.Renew();
    const Ref<Owner> after = &renewed;
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}
