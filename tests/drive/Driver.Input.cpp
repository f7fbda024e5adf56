/*
 * Turns script commands into pointer, keyboard and focus events, and runs frames so that the game
 * can react to them. A tap by name goes from ChooseNode through Tap to TapAt, and Screen decides
 * where a node can be touched. The pointer keeps its state between commands, so a script can build
 * a gesture from down, move and up. The monkey reuses the same taps and drags with points and
 * targets from its own dice.
 */
#include "drive/Driver.h"

#include "drive/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace
{
constexpr int FramesHeld = 2;
// Lets a click that is handed on through a delayed call arrive.
constexpr int FramesAfterTap = 2;
constexpr float DefaultDragSeconds = 0.3f;
constexpr float UnitsPerWheelStep = 170;
constexpr float GlideSeconds = 0.6f;

// The one that a player would mean: a live one before one that only swallows the tap.
const Node& ChooseNode(const std::string& path)
{
    // Up to three passes over the same list, each less strict. The last returns a node that cannot
    // be touched at all, so that Tap can name what covers it and DoReveal can find one that is
    // scrolled out of sight.
    const std::vector<Node*> nodes = Screen::NodesNamed(path);
    if (nodes.empty())
        throw DriveError("no such node is showing; the screen holds " + Screen::State());
    for (const Node* node : nodes)
        if (Screen::IsTappable(*node))
            return *node;
    for (const Node* node : nodes)
        if (Screen::TapPoint(*node))
            return *node;
    return *nodes.front();
}

// The braces fix the order of the two draws, x before y, so a seed gives the same point each time.
Vec2 AnyPoint(RandomGenerator& dice)
{
    const Vec2Int size = World::Instance().ScreenSize();
    return {dice.Value() * size.x, dice.Value() * size.y};
}
} // namespace

void Driver::TapAt(Vec2 point)
{
    Pointer::Press(point);
    RunFrames(FramesHeld);
    Pointer::Release(point);
    RunFrames(FramesAfterTap);
}

void Driver::Tap(const Node& node)
{
    if (const std::optional<Vec2> point = Screen::TapPoint(node))
        return TapAt(*point);
    // With no spot left to touch, the centre of the node's full box is tested just to tell a cover
    // from empty space in the message.
    const Node* cover = Pointer::HitTest(World::Instance().CanvasToScreen(node.CanvasBounds().Centre()));
    throw DriveError(node.Path() + (cover ? " is covered by " + cover->Path() : " is out of reach"));
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds)
{
    Pointer::Press(from);
    RunFrames(1);
    // The quotient is cut to whole frames and raised to at least one: 0.01 seconds is 0.6 of a
    // frame, so 0, so 1. Even a drag of no length in time thus moves before the release. The last
    // step has the fraction 1 and lands on the end point.
    const int steps = std::max(1, static_cast<int>(seconds / FrameSeconds));
    for (int step = 1; step <= steps; ++step)
    {
        Pointer::Move(Lerp(from, to, static_cast<float>(step) / steps));
        RunFrames(1);
    }
    Pointer::Release(to);
    RunFrames(1);
}

void Driver::DoTap(const Command& command)
{
    if (command.Count() == 2)
        TapAt(command.Point(0));
    else
        Tap(ChooseNode(command.Word(0)));
}

void Driver::DoReveal(const Command& command)
{
    const Node& node = ChooseNode(command.Word(0));
    const ScrollView* list = node.GetComponentInParents<ScrollView>();
    if (!list)
        throw DriveError(node.Path() + " is in no scroll view");
    const Vec2 middle = list->Viewport().CanvasBounds().Centre();
    // Signed, so the wheel turns either way. A node 340 canvas units above the middle in y gives 2
    // steps.
    const float steps = (node.CanvasBounds().Centre().y - middle.y) / UnitsPerWheelStep;
    Pointer::Wheel(World::Instance().CanvasToScreen(middle), steps);
    Wait(GlideSeconds);
}

void Driver::DoDown(const Command& command)
{
    Pointer::Press(command.Point(0));
    RunFrames(1);
}

void Driver::DoMove(const Command& command)
{
    Pointer::Move(command.Point(0));
    RunFrames(1);
}

void Driver::DoUp(const Command&)
{
    // Let go where the last down or move left the pointer.
    Pointer::Release(Pointer::Position());
    RunFrames(1);
}

void Driver::DoDrag(const Command& command)
{
    // Two words for the start, two for the end, and a fifth for the seconds if given.
    Drag(command.Point(0), command.Point(2), command.Count() > 4 ? command.Seconds(4) : DefaultDragSeconds);
}

void Driver::DoType(const Command& command)
{
    if (!Keyboard::IsWanted())
        throw DriveError("no input field has the focus");
    Keyboard::Type(command.Rest(0));
    RunFrames(1);
}

void Driver::DoFocus(const Command& command)
{
    World::Instance().SetFocus("driver", command.Switch(0));
    RunFrames(1);
}

// The dice start from the seed plus the frame count, so a second monkey later in a script acts
// differently, yet a repeated run does the same.
void Driver::DoMonkey(const Command& command)
{
    constexpr float StrayTapShare = 0.1f;
    constexpr float DragShare = 0.08f;
    constexpr float FocusShare = 0.01f;
    constexpr float LongestRestSeconds = 0.6f;

    // Its own dice, so that it does not change what the game draws.
    RandomGenerator dice(m_Seed + Clock::FrameCount());
    for (const double end = Clock::Time() + command.Seconds(0); Clock::Time() < end;)
    {
        // One roll picks the action: below 0.01 a loss of focus, below 0.09 a drag, below 0.19 a
        // stray tap, and above that a real target. Without a target it falls through to a stray
        // tap as well.
        const float roll = dice.Value();
        if (roll < FocusShare)
        {
            World::Instance().SetFocus("monkey", false);
            RunFrames(1);
            World::Instance().SetFocus("monkey", true);
        }
        else if (roll < FocusShare + DragShare)
        {
            // Drawn in statements of their own, because C++ leaves the order in which call
            // arguments are evaluated open, and the run must repeat exactly.
            const Vec2 from = AnyPoint(dice);
            const Vec2 to = AnyPoint(dice);
            Drag(from, to, dice.Value() * LongestRestSeconds);
        }
        else if (const Node* target =
                     roll < FocusShare + DragShare + StrayTapShare ? nullptr : Screen::AnyTapTarget(dice))
            Tap(*target);
        else
            TapAt(AnyPoint(dice));

        if (Keyboard::IsWanted())
            Keyboard::Type(std::string(1, static_cast<char>(dice.Range(' ', '~'))));
        // Mostly short, so that taps also land in the middle of animations.
        Wait(std::pow(dice.Value(), 2.0f) * LongestRestSeconds);
        // Checked in every round, so that the run stops near the cause. Execute would look only
        // after the whole monkey had ended.
        FailOnContentErrors();
    }
}
