#include "drive/Screen.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace
{
using WinningStreakDialogDebugTest = GameTest;

// Starting the event again restarts the once-a-second redraw rather than adding a second one.
TEST_F(WinningStreakDialogDebugTest, OneRedrawRunsAfterAStart)
{
    Play(
        "options --set version=1.0.1\ninclude setup/veteran.play\nwait 1\nopen Prefab/Dialog/WinningStreakDialogDebug");
    Play("wait 0.5\ntap m_StartActivityBtn\ntap m_StartActivityBtn");
    Text& clock = *Screen::NodesNamed("WinningStreakDialogDebug/m_CurTimeText").at(0)->GetComponent<Text>();
    clock.SetText("stale");
    Play("wait 0.7");
    EXPECT_EQ(clock.GetText(), "stale");
    Play("wait 0.6");
    EXPECT_NE(clock.GetText(), "stale");
}
} // namespace
