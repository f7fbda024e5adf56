/*
 * Tells what a player could see and touch at this moment. Most questions walk the active nodes
 * from the root and filter them; for touch, a node's visible box is worked out, and spots in it
 * are tried with the same hit test that real pointer events use. State gathers the answers as
 * JSON, for output and for error messages. Nothing is kept between calls, so the node pointers
 * should be used before more frames run.
 */
#include "drive/Screen.h"

#include "app/ui/UIManager.h"
#include "board/BoardBase.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace
{
// Where a finger tries a node, as fractions of its box.
constexpr Vec2 TrialSpots[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f},  {0.8f, 0.5f},
                               {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.95f, 0.97f}};
constexpr float FaintestAlpha = 0.01f;

// An inactive node hides its whole subtree. Parents come before their children, and the order of
// the result decides which of several nodes with one name is found first.
void CollectActive(Node& node, std::vector<Node*>& found)
{
    if (!node.IsActive())
        return;
    found.push_back(&node);
    for (Node* child : node.Children())
        CollectActive(*child, found);
}

std::vector<Node*> ActiveNodes(const std::function<bool(const Node&)>& isWanted)
{
    std::vector<Node*> nodes;
    CollectActive(World::Instance().Root(), nodes);
    std::erase_if(nodes, [&](const Node* node) { return !isWanted(*node); });
    return nodes;
}

// Depth first, so the first active board in tree order wins.
BoardBase* ActiveBoardUnder(const Node& node)
{
    if (!node.IsActive())
        return nullptr;
    BoardBase* board = node.GetComponent<BoardBase>();
    for (int index = 0; !board && index < node.ChildCount(); ++index)
        board = ActiveBoardUnder(*node.Child(index));
    return board;
}

// Matches the names from the last to the first while climbing, and lets other nodes lie between.
// With A above B above C, the path A/C finds C, as B is passed over. No names at all match any
// node.
bool LiesUnder(const Node& node, std::span<const std::string> names)
{
    for (const Node* above = node.Parent(); above && !names.empty(); above = above->Parent())
        if (above->Name() == names.back())
            names = names.first(names.size() - 1);
    return names.empty();
}

// The part of a node's box that the masks and the screen's edges leave.
Rect VisibleBox(const Node& node)
{
    Rect box = node.CanvasBounds().Intersection(World::Instance().Root().LocalRect());
    // The masks of the parents clip a node, not its own mask. The climb ends at a node with its
    // own sorting, so masks above that one are left out. A box with nothing left can have a
    // negative size, which TapPoint takes as out of sight.
    for (const Node* inner = &node; inner->Parent() && !inner->OwnSorting(); inner = inner->Parent())
        if (const Mask* mask = inner->Parent()->GetComponent<Mask>(); mask && mask->IsLive())
            box = box.Intersection(mask->ToCanvas().Bounds(mask->Window(mask->LocalRect())));
    return box;
}

bool IsVisible(const Text& text)
{
    // Alpha multiplies down the tree: a label at 0.1 in a node at 0.1 under a panel at 0.5 comes
    // to 0.005, too faint to count.
    float alpha = text.Alpha();
    for (const Node* node = &text.GetNode(); node; node = node->Parent())
        alpha *= node->Alpha();
    return text.IsLive() && alpha > FaintestAlpha && !text.GetText().empty() && !VisibleBox(text.GetNode()).IsEmpty();
}

bool Reaches(Vec2 point, const Node& node)
{
    const Node* hit = Pointer::HitTest(point);
    if (!hit)
        return false;
    // A label or an icon counts as part of the button that holds it.
    const Node* button = Pointer::ClickTargetAt(point).m_Node;
    const bool isPartOfButton = button && button->Contains(node) && !node.GetComponent<PointerHandler>();
    // Reached if the hit is the node or something inside it. A node with a pointer handler of its
    // own does not count as part of a button around it, and has to be hit itself.
    return node.Contains(*hit) || isPartOfButton;
}

bool TakesClicks(const Node& node)
{
    const PointerHandler* handler = node.GetComponent<PointerHandler>();
    // Adding the click flag changes nothing only if the handler has it already, so one that
    // handles just drags fails here.
    return node.GetComponent<Button>() || (handler && (handler->Handles() | PointerKind::Click) == handler->Handles());
}

template <class Items, class Describe>
Json JsonOf(const Items& items, Describe describe)
{
    Json list = Json::Array();
    // With std::invoke the description can be a member function such as Node::Path as well as a
    // plain callable.
    for (const auto& item : items)
        list.Add(std::invoke(describe, item));
    return list;
}
} // namespace

std::vector<Node*> Screen::NodesNamed(std::string_view path)
{
    // The last name is the node's own, and those before it are looked for among its ancestors.
    const std::vector<std::string> names = Strings::Split(path, '/');
    return ActiveNodes([&](const Node& node) {
        return node.Name() == names.back() && LiesUnder(node, std::span(names).first(names.size() - 1));
    });
}

std::optional<Vec2> Screen::TapPoint(const Node& node)
{
    const Rect box = VisibleBox(node);
    // A node without a size is tried at its pivot.
    if (box.Size().x < 0 || box.Size().y < 0)
        return std::nullopt;

    // First a spot where the node itself answers, rather than a button inside it.
    std::optional<Vec2> fallback;
    for (const Vec2 spot : TrialSpots)
    {
        // Fractions of the visible part, not of the whole box: if x shows from 100 to 300, the
        // spot 0.2 lies at 140. A half hidden node is so tried in the middle of what is left.
        const Vec2 point = World::Instance().CanvasToScreen(box.min + box.Size() * spot);
        if (!Reaches(point, node))
            continue;
        if (!TakesClicks(node) || Pointer::ClickTargetAt(point).m_Node == &node)
            return point;
        // The first spot reached is kept, and later ones do not replace it. It serves when some
        // other node takes the click at every spot.
        fallback = fallback.value_or(point);
    }
    return fallback;
}

// Stricter than having a tap point: a button that is reached but not live has a point and still is
// not tappable.
bool Screen::IsTappable(const Node& node)
{
    const std::optional<Vec2> point = TapPoint(node);
    return point && Pointer::ClickTargetAt(*point).m_IsLive;
}

std::vector<Node*> Screen::TapTargets()
{
    return ActiveNodes([](const Node& node) { return TakesClicks(node) && IsTappable(node); });
}

Node* Screen::AnyTapTarget(RandomGenerator& dice)
{
    // A few in a random order; where a dialog covers a board, a cell is seldom the one, so then a few spots at random.
    constexpr int MostTries = 12;
    // Only the cheap test is made for all nodes. The hit tests of IsTappable are left to the few
    // that are drawn.
    std::vector<Node*> candidates = ActiveNodes(TakesClicks);
    for (int tries = 0; tries < MostTries && !candidates.empty(); ++tries)
    {
        // The drawn one goes to the back, where it can be removed without moving the others, so
        // none is tried twice.
        std::swap(candidates[dice.Range(0, static_cast<int>(candidates.size()))], candidates.back());
        if (IsTappable(*candidates.back()))
            return candidates.back();
        candidates.pop_back();
    }
    const Vec2Int size = World::Instance().ScreenSize();
    for (int tries = 0; tries < MostTries; ++tries)
    {
        const Pointer::ClickTarget target = Pointer::ClickTargetAt({dice.Value() * size.x, dice.Value() * size.y});
        // Tested again, because Driver::Tap will use the node's own trial spots and not this
        // point, and throws if none of them is reached.
        if (target.m_IsLive && target.m_Node && IsTappable(*target.m_Node))
            return target.m_Node;
    }
    return nullptr;
}

std::vector<Node*> Screen::Buttons()
{
    return ActiveNodes([](const Node& node) { return node.GetComponent<Button>() && IsTappable(node); });
}

// Also those that are covered or not live, which Buttons leaves out.
std::vector<Node*> Screen::ActiveButtons()
{
    return ActiveNodes([](const Node& node) { return node.GetComponent<Button>() != nullptr; });
}

std::vector<Text*> Screen::Texts()
{
    std::vector<Text*> texts = World::Instance().Root().GetComponentsInChildren<Text>();
    std::erase_if(texts, [](const Text* text) { return !IsVisible(*text); });
    return texts;
}

std::vector<std::string> Screen::Dialogs()
{
    // Asked first, so that State also works when there is no UI manager yet, as with a layout
    // shown without the game.
    return UIManager::CheckInstance() ? UIManager::Instance().OpenPaths() : std::vector<std::string>();
}

BoardBase* Screen::Board()
{
    return ActiveBoardUnder(World::Instance().Scene());
}

std::string Screen::State()
{
    const std::vector<Text*> texts = Texts();
    // A subset of the visible texts, so a clipped label is listed under both keys.
    std::vector<Text*> clipped = texts;
    std::erase_if(clipped, [](const Text* text) { return !text->IsClipped(); });

    return Json::Object({{"scene", World::Instance().SceneName()},
                         {"dialogs", JsonOf(Dialogs(), std::identity())},
                         {"buttons", JsonOf(Buttons(), &Node::Path)},
                         {"texts", JsonOf(texts, &Text::GetText)},
                         {"clipped", JsonOf(clipped, &Text::GetText)}})
        .Dump();
}
