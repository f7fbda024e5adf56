#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// A line that shows one reward of the winning streak.
class WinningStreakToastItem : public Component
{
public:
    // A count after its prefix; a time as "90m", or "2h" when the hours are whole.
    static std::string AmountText(const RewardInfo& reward, std::string_view prefix);

    void Init(const RewardInfo& reward);

protected:
    void Bind(Fields& fields) override;

    std::string m_AddStr = "x";

private:
    void HideAllIcon();
    void ShowIcon(RewardType type);

    Ref<Image> m_Icon;
    Ref<Node> m_LimitTimeIcon;
    Ref<Node> m_TextGroup;
    Ref<Text> m_Text;
};
