/*
 * Declares a dialog on top of UIBase: the hooks Bind and OnCreate, private steps grouped by topic,
 * and Ref members for the buttons, labels and input fields. Only the two language handlers can be
 * called from outside. The whole numbers at the end belong to the dialog, so they keep their
 * values from one call to the next.
 */
#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class InputField;
class Text;
// Without a stated underlying type this declaration fixes it as int, so the enum's definition has
// to use int too or the two will not compile together.
enum class LanguageType;

// In a test build, the home screen's help button opens this: it changes progress, stocks, timers and the events.
class ZCheatDialog : public UIBase
{
public:
    void OnClickRussianBtn();
    void OnClickSpanishBtn();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void WireProgress();
    void WireStocks();
    void WireEvents();
    void WireServices();
    // The number comes in as a non-const reference, so it has to be a variable that lives at least
    // as long as anything that holds on to it, as a member of the dialog does.
    void FollowNumber(InputField& field, int& number);

    void JumpToLevel();
    void AddProps();
    void CycleDefaultBoost();
    void ShowDefaultBoost();
    void SwitchLanguage(LanguageType type);

    Ref<Text> m_TitleTBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<InputField> m_JumpLevelInputField;
    Ref<ButtonTouchEffect> m_JumpLevelBtn;
    Ref<InputField> m_PropInput;
    Ref<ButtonTouchEffect> m_AddPropBtn;
    Ref<ButtonTouchEffect> m_AddCoinBtn;
    Ref<ButtonTouchEffect> m_ShowDeleteGameBtn;
    Ref<ButtonTouchEffect> m_ShowAllLeaderboardBtn;
    // Despite its name, it switches to Chinese.
    Ref<ButtonTouchEffect> m_TenRushStartBtn;
    Ref<ButtonTouchEffect> m_RussianBtn;
    Ref<ButtonTouchEffect> m_SpanishBtn;
    Ref<ButtonTouchEffect> m_MediationBtn;
    Ref<ButtonTouchEffect> m_DoubleRewardBtn;
    Ref<ButtonTouchEffect> m_BombLimitBtn;
    Ref<ButtonTouchEffect> m_HammerLimitBtn;
    Ref<ButtonTouchEffect> m_UndoLimitBtn;
    Ref<ButtonTouchEffect> m_RocketLimitBtn;
    Ref<ButtonTouchEffect> m_AddTenPassBtn;
    Ref<InputField> m_NumberInput;
    Ref<ButtonTouchEffect> m_NumberCarnivalBtn;
    Ref<ButtonTouchEffect> m_ShowRateBtn;
    Ref<ButtonTouchEffect> m_DefaultBoostBtn;
    Ref<Text> m_DefaultBoostText;
    Ref<InputField> m_GameCheatTimeInput;
    Ref<ButtonTouchEffect> m_GameCheatTimeBtn;
    Ref<ButtonTouchEffect> m_WinningStreakBtn;
    Ref<ButtonTouchEffect> m_OnlineBtn;
    // Does nothing.
    Ref<ButtonTouchEffect> m_NewbieBtn;

    int m_AddPropNum = 0;
    int m_NumberArcadeAmount = 0;
    int m_AddGameCheatTime = 0;
};
