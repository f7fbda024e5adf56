#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <map>

// Stands in for a dialog that a rule opens, and keeps what it was given.
class StandInDialog : public UIBase
{
public:
    AnyList m_Parameters;

protected:
    void OnShow(const AnyList& parameters) override { m_Parameters = parameters; }
};

// For the rules of goods and money: a scene with the sandbox store, and stand-ins for their dialogs.
class EconomyTest : public SceneTest
{
protected:
    // Counts by kind; those of 0 are left out.
    using Goods = std::map<PropType, int>;

    EconomyTest();

    static void SetNow(std::string_view localTime);
    // Puts Normal mode at that level of its first stage.
    static void ReachLevel(int levelIndex);

    // What the stock has gained since the test began, or since this was last called.
    Goods TakeGains();

    // Taps a button of the store's sheet and waits for the store's answer.
    static void AnswerSheet(std::string_view button);
    static void Buy(std::string_view productId);

    // The latest open dialog; its path is empty if there is none.
    static std::string TopDialog();
    static AnyList TopParameters();

private:
    TempFolder m_StandIns;
    Goods m_Stock;
};
