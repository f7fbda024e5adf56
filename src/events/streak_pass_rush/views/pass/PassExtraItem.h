#pragma once

#include "events/streak_pass_rush/views/pass/PassRewardCell.h"

class Text;

// The end of the track, where owners of the pass open one more chest for each further level.
class PassExtraItem : public PassRewardCell
{
public:
    void Init(const TenPassInfo& row, PassCellActions actions);
    void UpdateUI();

protected:
    void Bind(Fields& fields) override;
    void OnTap() override;

private:
    Ref<Text> m_MessageText;
};
