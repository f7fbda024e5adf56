#pragma once

#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

class ButtonTouchEffect;
class CarnivalBar;
class NumberCarnivalAwardItem;
class NumberCarnivalDialogUI;
class NumberCarnivalRewardMessage;
class ScrollView;
struct NumberCarnivalData;

// The number carnival's own screen: how it stands, and all its levels with the last on top.
class NumberCarnivalPanel : public UIBase
{
public:
    void ShowRewardMessage(const NumberCarnivalData& data, Vec2 worldPosition);
    // The picture of the window's lucky digit.
    static Sprite GetNumSprite();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnDestroy() override;

private:
    void CreateRows(int curLevel);
    void ScrollToLevel(int level);
    void ShowDialogUI();
    void OnBtnHelpClick();
    void OnBtnCloseClick();
    void OnBtnPlayClick();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_HelpBtn;
    // The panel's own and its introduction's.
    std::vector<Ref<ButtonTouchEffect>> m_PlayBtn;
    Ref<CarnivalBar> m_Bar;
    Ref<ScrollView> m_List;
    Ref<NumberCarnivalAwardItem> m_AwardItem;
    Ref<NumberCarnivalRewardMessage> m_RewardMessage;
    Ref<Node> m_Pane;
    Ref<NumberCarnivalDialogUI> m_DialogUI;

    // The introduction was asked for, so closing only puts that away.
    bool m_ClickHelp = false;
};
