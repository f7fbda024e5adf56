#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

class Renderer;

// A picture of the world as it stands, World::ScreenSize() pixels large. It needs no window and no display.
class Screenshot
{
public:
    static Screenshot Take();
    // Takes one and writes it as a PNG. False if the file cannot be written.
    static bool Save(const std::string& path);
    // The window's renderer or, without one, a renderer that draws out of sight until the globals are reset.
    static Renderer& AnyRenderer();

    Vec2Int Size() const { return m_Size; }
    // Four bytes each, red first, rows from the top.
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
    // Counted from the top left.
    Color At(int x, int y) const;
    // The pixel that shows a point given in canvas units from the centre.
    Color AtCanvas(Vec2 point) const;
    bool Write(const std::string& path) const;

    bool operator==(const Screenshot&) const = default;

private:
    Vec2Int m_Size;
    std::vector<uint8_t> m_Pixels;
};
