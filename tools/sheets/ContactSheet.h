#pragma once

#include "engine/scene/Node.h"

// Lays captioned cells out in a grid over the scene, and writes each page as <stem>-<number>.png.
class ContactSheet
{
public:
    ContactSheet(std::string stem, Vec2 cellSize);

    // A node of the cell's size, for the caller to fill. It lives until its page has been written.
    Node& AddCell(std::string_view caption);
    // Writes what is not written yet, and prints the file's name. Throws StartError if that cannot be done.
    void FinishPage();

private:
    std::string m_Stem;
    Vec2 m_CellSize;
    Vec2 m_Pitch;
    Vec2Int m_Grid;
    Ref<Node> m_Page;
    int m_CellCount = 0;
    int m_PageCount = 0;
};
