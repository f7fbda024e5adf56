/*
 * Opens and closes generated dialogs through UIManager and checks the order of their hooks and of
 * the manager's events. The hooks of ProbeDialog and the listeners of the fixture append to one
 * shared list of steps, so both kinds appear in a single sequence. Tests advance time to find out
 * at which point of an animation a step falls, and empty the list between phases.
 */
#include "app/ui/UIManager.h"

#include "app/core/EventManager.h"
#include "drive/Screen.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
std::vector<std::string>& Steps()
{
    return Global<std::vector<std::string>>();
}

// Notes its hooks, and closes itself in OnShow when given `true`.
class ProbeDialog : public UIBase
{
protected:
    void OnShow(const AnyList& parameters) override
    {
        Steps().push_back("OnShow");
        // Most tests show the dialog without parameters, and they rely on this reading as false
        // then.
        if (parameters[0].As<bool>())
            CloseSelf();
    }
    void OnShowOver() override { Steps().push_back("OnShowOver"); }
    void OnClose(Sequence) override { Steps().push_back("OnClose"); }
    void OnCloseOver() override { Steps().push_back("OnCloseOver"); }
};
REGISTER_COMPONENT(ProbeDialog);

// There is a dialog for each ShowType, with that name as its path.
class UIManagerTest : public SceneTest, public Owner
{
protected:
    UIManagerTest()
    {
        // The button named m_Content is the node whose scale and position the animation test
        // measures, and its 600 by 600 area covers the canvas centre, where the tap test presses.
        for (const PanelShowType style : EnumValues<PanelShowType>())
            Files::Write(Format("{0}/layouts/{1}.xml", m_Content.Path(), style),
                         Format(R"(<Dialog class="ProbeDialog" ShowType="{0}">
                                     <Button name="m_Content" size="600 600"/></Dialog>)",
                                style));
        Resources::AddFolder(m_Content.Path());
        for (const char* name : {EventName::UI_EVENT_EXIST_SHOW_DIALOG, EventName::DialogList, EventName::CloseDialog,
                                 EventName::UI_EVENT_CLOSE_ALL_DIALOG})
            EventManager::Instance().RegisterEvent(name, this, [name] { Steps().push_back(name); });
    }

    static UIManager& UI() { return UIManager::Instance(); }
    // Moves the steps out and leaves an empty list, so the next expectation sees only what has
    // happened since.
    static std::vector<std::string> TakeSteps() { return std::exchange(Steps(), {}); }

    TempFolder m_Content;
};
} // namespace

TEST_F(UIManagerTest, EveryAnimatedStyleOpensToFullViewAndClosesInOrder)
{
    // The number is the length of the opening in seconds. It is checked as a window: for 0.3 the
    // dialog must still be opening after 0.25 s and must have called OnShowOver after 0.35 s.
    const std::pair<const char*, float> cases[] = {
        {"InOutBack", 1}, {"Largen", 0.3f}, {"Spread", 0.3f}, {"Fade", 0.3f}};
    for (const auto& [style, seconds] : cases)
    {
        SCOPED_TRACE(style);
        // Held as a Ref because the last expectation asks whether the dialog has been destroyed,
        // which a plain pointer could not tell.
        const Ref<UIBase> dialog = UI().ShowUI(style);
        const Node& content = *dialog->Find("m_Content");
        // The styles animate different things, so alpha, scale and position are all compared; a
        // style passes the first check if it has moved at least one of them.
        const auto isInFullView = [&] {
            return dialog->Alpha() == 1 && content.Scale() == Vec2{1, 1} && content.LocalPosition() == Vec2{};
        };
        EXPECT_FALSE(isInFullView());
        RunSeconds(seconds - 0.05f);
        EXPECT_THAT(TakeSteps(), ElementsAre("OnShow", "UI_EVENT_EXIST_SHOW_DIALOG"));
        RunSeconds(0.1f);
        EXPECT_THAT(TakeSteps(), ElementsAre("OnShowOver"));
        EXPECT_TRUE(isInFullView());

        UI().CloseUI(style);
        // The manager stops counting the dialog as open when the closing begins, although its node
        // lives on until the animation ends.
        EXPECT_FALSE(UI().IsOpenDailogOrPanel());
        // The closing may end a little later than the opening did: for 0.3 it is still running
        // after 0.35 s and must be over after 0.45 s.
        RunSeconds(seconds + 0.05f);
        EXPECT_FALSE(isInFullView());
        EXPECT_THAT(TakeSteps(), ElementsAre("OnClose"));
        RunSeconds(0.1f);
        EXPECT_THAT(TakeSteps(), ElementsAre("DialogList", "CloseDialog", "OnCloseOver", "UI_EVENT_CLOSE_ALL_DIALOG"));
        EXPECT_FALSE(dialog);
    }
}

TEST_F(UIManagerTest, ADialogWithoutAStyleOpensAndClosesAtOnce)
{
    // Without an animation the whole sequence runs inside these two calls, with no frame between
    // them. It differs from the animated one: OnShowOver comes before the show event, and OnClose
    // is not called.
    UI().CloseUI(UI().ShowUI("None"));
    EXPECT_THAT(Steps(), ElementsAre("OnShow", "OnShowOver", "UI_EVENT_EXIST_SHOW_DIALOG", "DialogList", "CloseDialog",
                                     "OnCloseOver", "UI_EVENT_CLOSE_ALL_DIALOG"));
}

TEST_F(UIManagerTest, ShowingAnOpenDialogOnlyMakesItTheLatest)
{
    UIBase* first = UI().ShowUI("Fade");
    UIBase* second = UI().ShowUI("Largen");
    TakeSteps();

    EXPECT_EQ(UI().ShowUI("Fade"), first);
    EXPECT_THAT(Steps(), ElementsAre("UI_EVENT_EXIST_SHOW_DIALOG"));
    EXPECT_EQ(UI().GetLastOpenUI(), first);
    // Being the latest is a matter of the manager's own order; the dialog keeps its place among
    // its sibling nodes.
    EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());
}

TEST_F(UIManagerTest, AClosingDialogSwallowsTapsAndClosesOnce)
{
    UIBase* closing = UI().ShowUI("Fade");
    RunSeconds(0.5f);
    const Vec2 middle = World::Instance().CanvasToScreen({});
    ASSERT_TRUE(Pointer::ClickTargetAt(middle).m_IsLive);
    TakeSteps();

    UI().CloseUI(closing);
    // The closing dialog still offers a node under the finger, so the tap does not reach anything
    // below it, but the target is not live and nothing is clicked.
    EXPECT_TRUE(Pointer::ClickTargetAt(middle).m_Node);
    EXPECT_FALSE(Pointer::ClickTargetAt(middle).m_IsLive);

    // Its successor under the same path stays open, so not all dialogs have closed.
    UIBase* successor = UI().ShowUI("Fade");
    // No time has passed since the first close, so the old dialog is still animating and the
    // pointer is valid. The second request must neither repeat its closing nor hit the successor.
    UI().CloseUI(closing);
    RunSeconds(1);
    EXPECT_EQ(UI().GetUI("Fade"), successor);
    EXPECT_EQ(std::ranges::count(Steps(), "OnCloseOver"), 1);
    EXPECT_EQ(std::ranges::count(Steps(), "UI_EVENT_CLOSE_ALL_DIALOG"), 0);
}

TEST_F(UIManagerTest, ADialogThatClosesInOnShowIsNotLeftListed)
{
    // The dialog closes itself while ShowUI is still running, so there is nothing to return. Its
    // closing animation goes on afterwards, and neither OnShowOver nor the show event may follow.
    EXPECT_EQ(UI().ShowUI("Largen", {true}), nullptr);
    EXPECT_THAT(UI().OpenPaths(), IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(Steps(), ElementsAre("OnShow", "OnClose", "DialogList", "CloseDialog", "OnCloseOver",
                                     "UI_EVENT_CLOSE_ALL_DIALOG"));
}

TEST_F(UIManagerTest, ClosingAllRunsNoHooks)
{
    const Ref<UIBase> dialog = UI().ShowUI("None");
    TakeSteps();
    UI().CloseAllUI();
    // Nothing is open any more, so the second call must not raise the event again.
    UI().CloseAllUI();
    RunFrames();
    EXPECT_FALSE(dialog);
    EXPECT_THAT(Steps(), ElementsAre("UI_EVENT_CLOSE_ALL_DIALOG"));
}

TEST_F(UIManagerTest, APathWithoutALayoutIsAContentError)
{
    EXPECT_EQ(UI().ShowUI("Prefab/Dialog/Nowhere"), nullptr);
    EXPECT_EQ(Log::TakeContentErrors().size(), 1u);
    EXPECT_FALSE(UI().IsOpenDailogOrPanel());
}

TEST_F(UIManagerTest, ANewToastReplacesTheRunningOneAndStaysItsFullTime)
{
    UI().ShowMessage("first");
    RunSeconds(1);
    UI().ShowMessage("second");
    // This is 3.4 s after the first toast and 2.4 s after the second. A toast is gone after 3 s,
    // so a timer left over from the first would have removed the second by now.
    RunSeconds(2.4f);
    ASSERT_EQ(Screen::Texts().size(), 1u);
    EXPECT_EQ(Screen::Texts()[0]->GetText(), "second");
    RunSeconds(0.6f);
    EXPECT_THAT(Screen::NodesNamed("MessagePanel"), IsEmpty());
}
