#pragma once

#include "events/collection_offers/views/ladders/LadderDialog.h"

// The offer ladder of the odd weeks: three steps in a column.
class EndlessTreasureDialog : public LadderDialog
{
public:
    EndlessTreasureDialog();

    void RefreshEndlessTime();
    void DrawEndlessItemUI();

protected:
    void RefreshTime() override { RefreshEndlessTime(); }
    void DrawItemUI() override { DrawEndlessItemUI(); }
    void PlayMoveAni(const Sequence& sequence) override;
};
