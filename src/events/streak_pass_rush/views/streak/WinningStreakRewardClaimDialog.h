#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/UIBase.h"

#include <map>

class ButtonTouchEffect;
class WinningStreakPropPsItem;

// Pays the rewards that were reached but not claimed when a winning streak ended. Claiming is the only way out.
class WinningStreakRewardClaimDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;

private:
    void InitData();
    void InitUI();
    void ShowPropItem(const RewardInfo& reward);
    void ShowItemPos();
    void OnClickClaimBtn();
    void AddProps();
    void Fly(const RewardInfo& reward) const;

    Ref<WinningStreakPropPsItem> m_Item;
    Ref<Node> m_ItemContainer;
    Ref<ButtonTouchEffect> m_ClaimBtn;

    // One sum for each kind.
    std::vector<RewardInfo> m_Data;
    std::vector<Ref<WinningStreakPropPsItem>> m_ItemList;
    std::map<RewardType, Ref<WinningStreakPropPsItem>> m_ItemDict;
    bool m_IsClaimed = false;
};
