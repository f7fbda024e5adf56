#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

class BoardBase;
class RandomGenerator;
class Node;
class Text;

// What a player could see and tap at this moment.
namespace Screen
{
// The active nodes whose name is the last step of `path`, and which lie under its other steps, in that order.
std::vector<Node*> NodesNamed(std::string_view path);
// A screen point at which a tap reaches the node; nothing if it is covered or out of sight.
std::optional<Vec2> TapPoint(const Node& node);
// Whether a tap on it would reach a button or the like that answers.
bool IsTappable(const Node& node);

// Every node that would answer a tap, board cells included.
std::vector<Node*> TapTargets();
// One of them, found without trying them all: each is as likely, unless few can be tapped. Null if none is found.
Node* AnyTapTarget(RandomGenerator& dice);
// Those of them that are buttons.
std::vector<Node*> Buttons();
// All buttons that are showing, covered or not.
std::vector<Node*> ActiveButtons();
// The labels that are not empty, hidden, faded out or off screen.
std::vector<Text*> Texts();
// The paths of the open dialogs, the latest first.
std::vector<std::string> Dialogs();

// The board that is showing, if any.
BoardBase* Board();

// All of that as one line of JSON.
std::string State();
} // namespace Screen
