#pragma once

#include "puzzle/rules/ArcadeCollectHistory.h"

// A board drawn as text: cells between blanks, and a slash after each line. A short line ends in blank cells.
//
//   1 to 9     a number              .  a taken cell (a 5)     _  a blank cell     S  a stone
//   Y3 B3 G3   a yellow, blue or green slime that wants 3      P  a flower pot     L  a letter box
//
// Marks follow a number:
//
//   '  taken       g  grass      b  bubble     p  pond       f  frog pond
//   i  a ply of ice              l  leaf       d  direction ice
//   o  floor       ~  infinite flip            w  web
//   *  common fire fly           !  ice fire fly             ?  ghost fire fly
//   R  rocket bomb               A  airplane   O  obstacle break               X  straight cross
class DrawnBoard
{
public:
    explicit DrawnBoard(std::string_view drawing);

    // The level in play, on a store cleared of any other.
    std::unique_ptr<ArcadeCollectHistory> Start();

    // Draws the shown lines in the same way. The covers of the water kinds show as ice, and a slime shows what it
    // still wants.
    static std::string Of(const ArcadeCollectHistory& rules);

    // With one fire fly of each kind that is drawn.
    ArcadeLevel m_Level;

private:
    void ReadCell(CellData& cell, std::string_view token);
    void ReadMark(CellData& cell, char mark);

    std::vector<LineData> m_Lines;
};
