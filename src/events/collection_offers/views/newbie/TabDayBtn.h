#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Text;

// The tab of one day of the newbie programme.
class TabDayBtn : public Component
{
public:
    // `checkAction` is given the day when the tab is chosen.
    void InitUI(int day, bool unlock, Callback<void(int)> checkAction);
    void SetCheck(bool check);
    int GetDay() const { return m_Day; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickBtn();
    void UpdateNewbieRedPoint();

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Node> m_Bg;
    Ref<Node> m_CheckBg;
    Ref<Text> m_Text;
    Ref<Node> m_LockObj;
    Ref<Node> m_RedPoint;
    // Unselected, selected, locked.
    std::vector<Color> m_TextColors;

    int m_Day = 0;
    bool m_Unlock = false;
    Callback<void(int)> m_CheckAction;
};
