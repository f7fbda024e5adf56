/*
 * Plays the Dizi dialog through scripted taps and waits, and checks what the player sees, receives
 * and has banked. OpenWith prepares a Sunday, banks the wanted minutes and only then taps the home
 * item, so the dialog opens with those steps already settled. The steps take 5, 10, 15 and 30
 * minutes, and each settled one can be claimed in turn.
 */
#include "drive/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
class DiziDialogTest : public GameTest
{
protected:
    static DiziManager& Dizi() { return DiziManager::Instance(); }
    static std::string Label(std::string_view path)
    {
        return Screen::NodesNamed(path).at(0)->GetComponent<Text>()->GetText();
    }
    static float Progress() { return Screen::NodesNamed("DiziDialog/m_Slider").at(0)->GetComponent<Slider>()->Value(); }

    // Adds to the banked seconds and settles them at once, which spares playing the minutes frame
    // by frame.
    static void Bank(int minutes)
    {
        Dizi().GetSaveData().m_Online += minutes * 60;
        Dizi().SettlementOnlineTime(false);
    }

    void OpenWith(int minutes, const std::string& prelude = {})
    {
        Play("include dizi/setup/sunday.play\n" + prelude + "\nset CanFirstShowDiziDialog text 0\nwait 1");
        Bank(minutes);
        Play("tap DiziItem/m_Btn\nwait 0.5");
    }

    // The world is paused while the clock jumps, so the time counts as absence and not as play.
    void Background(int seconds)
    {
        World::Instance().SetPaused("test", true);
        Play("skip " + std::to_string(seconds));
        World::Instance().SetPaused("test", false);
    }
};
} // namespace

TEST_F(DiziDialogTest, ASubscriberClaimsTheWholeLadderAtOnceAndItCloses)
{
    OpenWith(60, "include setup/ad_free_subscriber.play");
    EXPECT_EQ(ServiceLog().Params("Dizi_Show")["open_type"].AsInt(), 0);
    // The hour settles all four steps. The first two pay 35 and 70 coins, 105 together.
    Play("wait 3\nabsent m_ADImage\ntap m_ClaimBtn\nwait 1.5\ntap m_ClaimBtn\nexpect PropCoinNum 105\nwait 1.5");

    Play("tap m_ClaimBtn\nwait 0.5");
    EXPECT_EQ(Label("m_FlyRect/m_TxtLimitTime"), "15m");

    Play("tap m_ClaimBtn\nwait 1\nsee Finished\nwait 1\nabsent DiziDialog\nabsent DiziItem");
}

TEST_F(DiziDialogTest, VideosAreAMinuteApartAndAreNoPlayTime)
{
    OpenWith(15);
    Play("tap m_ClaimBtn\nwait 1\nskip 600\ninclude setup/watch_video.play\nexpect PropCoinNum 35");
    // The ten minutes skipped around the video must not be banked as play.
    EXPECT_LT(Dizi().GetSaveData().m_Online, 5);

    // A second tap does not make her say it for longer.
    Play("tap m_ClaimBtn\nwait 2\nsee One minute later\ntap m_ClaimBtn\nwait 2\nabsent m_ToastRect\nabsent SampleAd");
    Play("skip 60\ntap m_ClaimBtn\ninclude setup/watch_video.play\nexpect PropCoinNum 105");
}

TEST_F(DiziDialogTest, TheSliderClimbsAndNeverRewinds)
{
    // The minutes add up to 5, 15 and 60. The last round settles two steps at once, so the slider
    // has to pass one without jumping back.
    OpenWith(0);
    const struct
    {
        int minutes;
        float value;
    } steps[] = {{5, 0.17f}, {10, 0.44f}, {45, 1}};
    for (const auto& [minutes, value] : steps)
    {
        Bank(minutes);
        // Sixteen looks of 0.05 seconds follow the movement for 0.8 seconds, enough for it to
        // arrive.
        for (int look = 0; look < 16; ++look)
        {
            const float before = Progress();
            Play("wait 0.05");
            ASSERT_GE(Progress(), before) << minutes;
        }
        EXPECT_FLOAT_EQ(Progress(), value);
    }
}

TEST_F(DiziDialogTest, OneCountdownRunsAfterAVideoAndANewDayStartsAfresh)
{
    // Opens the event on Sunday and Monday. One day away therefore leads to a fresh activity with
    // five minutes to go, and a second day, a Tuesday, to none.
    Play("options --set remote_config.values={\"show_dizi_week\":\"0_1\"}");
    OpenWith(5);
    Play("tap m_ClaimBtn\ninclude setup/watch_video.play\nwait 25\nsee 09:3");

    Background(24 * 3600);
    Play("wait 0.5\nsee 05:00\nabsent m_ClaimObj");
    EXPECT_EQ(Progress(), 0);

    Background(24 * 3600);
    Play("wait 0.5\nsee Finished");
}
