#pragma once

#include "puzzle/rules/History.h"

// The rules of the tutorial's board: plain numbers, and no hammer.
class GuideHistory : public History
{
public:
    explicit GuideHistory(const std::vector<LineData>& lines) : History(lines) { ListCellsInPlay(); }

    std::optional<HammerData> GetHammerCell(CellData* /*cell*/, bool /*isHammer*/) const override { return {}; }

protected:
    void UndoHammer(const Step& /*step*/) override {}
};
