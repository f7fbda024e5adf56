#pragma once

#include <compare>

// Bottom to top. Overlay is for what the outside services show above the game.
enum class SortingLayer
{
    Default,
    UI,
    UpUI,
    Dialog,
    UpDialog,
    Overlay,
};

// Where a node and its children are drawn and hit. Within equal sorting, the order of the tree holds.
struct Sorting
{
    SortingLayer m_Layer = SortingLayer::Default;
    int m_Order = 0;

    auto operator<=>(const Sorting&) const = default;
};
