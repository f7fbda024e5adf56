#pragma once

#include "events/streak_pass_rush/views/pass/TenPassEntrance.h"

// The ten pass's entry on the level-complete screen.
class TenPassPurchaseItem : public TenPassEntrance
{
public:
    // It waits beyond the screen's edge, slides in, and is put away.
    void OnShow();
    void PlayOutAni();
    void OnHide();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Content;
};
