#pragma once

#include <string_view>

class Node;
struct Blueprint;

// Whether an attribute belongs to the node itself and not to one of its components.
bool IsNodeAttribute(std::string_view name);

// Gives a node the rectangle and group settings of its element. Its components must have been filled in before, since
// a picture has a size of its own.
void ApplyNodeAttributes(const Blueprint& element, Node& node);
