#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Text;

// Where the player confirms a purchase. It covers the whole game and outlives scene changes, as a platform's would.
class SandboxStoreSheet : public Component
{
public:
    // Null if its layout is missing.
    static SandboxStoreSheet* Open();

    // `subscriptionDays` is 0 for any other product.
    void Describe(std::string_view title, std::string_view price, double subscriptionDays);
    // Answers once, when the sheet has gone.
    void Ask(Callback<void(bool isConfirmed)> onAnswer);

protected:
    void Bind(Fields& fields) override;

private:
    void Close(bool isConfirmed);

    Ref<Node> m_Content;
    Ref<Text> m_TitleText;
    Ref<Text> m_PriceText;
    Ref<Text> m_PeriodText;
    Ref<Node> m_ConfirmBtn;
    std::vector<Ref<Node>> m_CancelBtns;
    Callback<void(bool)> m_OnAnswer;
};
