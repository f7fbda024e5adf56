#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Text;

// The bubble that tells what a newbie chest holds.
class NewbieRewardToast : public Component
{
public:
    // Leaves it hidden. Rockets and timed rewards have no place in it.
    void InitUI(const std::vector<RewardInfo>& rewards);
    // Pops up or shrinks away, unless it is so already.
    void Change(bool show);
    bool IsShow() const { return m_IsShow; }

protected:
    void Bind(Fields& fields) override;

private:
    struct Group
    {
        RewardType m_Type;
        Ref<Node> m_Obj;
        Ref<Text> m_Text;
    };

    void Show();
    void Hide();

    Group m_Coin{RewardType::Coin};
    Group m_Hammer{RewardType::Hammer};
    Group m_Bomb{RewardType::Bomb};
    Group m_Undo{RewardType::Undo};
    Group m_Boost{RewardType::Boost};
    bool m_IsShow = false;
};
