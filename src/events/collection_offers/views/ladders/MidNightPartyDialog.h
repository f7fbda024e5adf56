#pragma once

#include "events/collection_offers/views/ladders/LadderDialog.h"

// The offer ladder of the even weeks: six steps that wind down two columns.
class MidNightPartyDialog : public LadderDialog
{
public:
    MidNightPartyDialog();

    void RefreshMidNightPartyTime();
    void DrawMidNightPartyItemUI();

protected:
    void RefreshTime() override { RefreshMidNightPartyTime(); }
    void DrawItemUI() override { DrawMidNightPartyItemUI(); }
    void PlayMoveAni(const Sequence& sequence) override;

private:
    Sequence PlayMoveAni();
};
