#pragma once

// How two cells may lie to be a pair. The tutorial teaches these one by one: each allows all that those before it do.
enum class LinkType
{
    None,
    NearHorizontal,
    NearVertical,
    // Diagonals.
    NearFreedom,
    // Across cleared cells of a line, then of a column.
    LinkHorizontal,
    LinkFreedom,
    // From the end of a line to the start of the next.
    BridgeStepLine,
    // From the last cell of the board to the first.
    Freedom,
};

// Which two numbers may be a pair.
enum class MergeType
{
    // Equal, or summing to ten.
    Freedom,
    Equal,
    AndForTen,
};
