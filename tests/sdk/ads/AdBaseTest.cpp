/*
 * Exercises the request and show bookkeeping of the ad base class through a bare subclass that
 * publishes its protected members, with Clock::Skip moving time by exact amounts. A single fill is
 * followed by shows with and without a request key, so the storage time and the impression time
 * can be told apart.
 */
#include "sdk/SdkTest.h"
#include "sdk/ads/Ad.h"

#include <limits>

namespace Zorvane
{
namespace
{
using AdBase = SdkTest;

// The bookkeeping of a format, without one.
class BareAd : public Ad
{
public:
    BareAd() : Ad(AdFormat::REWARDED, "Bare", {"base"}) {}
    void Start() override {}

    using Ad::CacheFilledTime;
    using Ad::ClearShowedReqeustKey;
    using Ad::GenerateReqeustKey;
    using Ad::GetImpressionTime;
    using Ad::GetStorageTime;
    using Ad::m_RequestKey;
    using Ad::m_ShowingRequestKey;
    using Ad::ShowAd;
};

TEST_F(AdBase, TheAdOnShowIsTiedToItsRequestAndItsFill)
{
    constexpr int Never = std::numeric_limits<int>::max();
    BareAd ad;
    EXPECT_EQ(ad.GetStorageTime(), Never);
    EXPECT_EQ(ad.GetImpressionTime(), Never);

    // A fill without a request of its own keeps the key and show time of the last ad on show.
    ad.CacheFilledTime("floor");
    Clock::Skip(2);
    ad.ShowAd("floor");
    EXPECT_EQ(ad.m_ShowingRequestKey, "");
    EXPECT_EQ(ad.GetStorageTime(), 2000);
    EXPECT_EQ(ad.GetImpressionTime(), Never);

    ad.GenerateReqeustKey("floor");
    EXPECT_EQ(ad.m_RequestKey.size(), 32u);
    EXPECT_EQ(ad.m_RequestKey.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    Clock::Skip(1.5);
    ad.ShowAd("floor");
    Clock::Skip(3);
    EXPECT_EQ(ad.m_ShowingRequestKey, ad.m_RequestKey);
    // Storage still counts from the one fill, 2 + 1.5 + 3 seconds, and runs on after the show; the
    // impression counts from the latest show, 3 seconds ago.
    EXPECT_EQ(ad.GetStorageTime(), 6500);
    EXPECT_EQ(ad.GetImpressionTime(), 3000);

    ad.ClearShowedReqeustKey("floor");
    EXPECT_EQ(ad.m_ShowingRequestKey, "");
    EXPECT_EQ(ad.GetStorageTime(), Never);
    ad.ShowAd("floor");
    EXPECT_EQ(ad.GetStorageTime(), 0) << "the unit's fill was forgotten too";
    EXPECT_EQ(ad.GetImpressionTime(), Never);
}
} // namespace
} // namespace Zorvane
