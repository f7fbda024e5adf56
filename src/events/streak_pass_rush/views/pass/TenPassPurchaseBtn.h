#pragma once

#include "events/streak_pass_rush/views/pass/TenPassEntrance.h"

class CellItem;
struct EventInfo;

// The ten pass's entry in the puzzle scene. The moon that a new pass level puts on the board flies from it and back.
class TenPassPurchaseBtn : public TenPassEntrance
{
public:
    void SetEnable(bool isEnabled);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void InitUI(const EventInfo& info);
    void UpdateUI(const EventInfo& info);
    void FlyMoonTo(CellItem& cell);
    void FlyMoonBackFrom(const CellItem& cell);
    Node& MakeMoon();

    Ref<Node> m_MoonParent;
    Ref<Node> m_MoonTemplate;
    // The view that was last given the moon. The board may have reused it for another cell since.
    Ref<CellItem> m_CellItem;
};
