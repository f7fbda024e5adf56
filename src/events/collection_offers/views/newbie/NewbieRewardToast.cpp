/*
 * Shows an amount for each reward type that it has a place for, and pops the bubble in or out by
 * scale, with m_IsShow holding the wanted state rather than what the motion has reached.
 */
#include "events/collection_offers/views/newbie/NewbieRewardToast.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <algorithm>

REGISTER_COMPONENT(NewbieRewardToast);

namespace
{
constexpr float MotionSeconds = 0.3f;
} // namespace

void NewbieRewardToast::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("m_CoinObj, m_CoinText", m_Coin.m_Obj, m_Coin.m_Text);
    fields("m_HammerObj, m_HammerText", m_Hammer.m_Obj, m_Hammer.m_Text);
    fields("m_BombObj, m_BombText", m_Bomb.m_Obj, m_Bomb.m_Text);
    fields("m_UndoObj, m_UndoText", m_Undo.m_Obj, m_Undo.m_Text);
    fields("m_BoostObj, m_BoostText", m_Boost.m_Obj, m_Boost.m_Text);
}

void NewbieRewardToast::InitUI(const std::vector<RewardInfo>& rewards)
{
    for (const Group* group : {&m_Coin, &m_Hammer, &m_Bomb, &m_Undo, &m_Boost})
    {
        // Takes the first reward of the type; a second one of the same type isn't added to it.
        const auto reward = std::ranges::find(rewards, group->m_Type, &RewardInfo::m_RewardType);
        group->m_Obj->SetActive(reward != rewards.end());
        if (reward != rewards.end())
            group->m_Text->SetText(Format("+{0}", reward->m_Count));
    }
    m_IsShow = false;
    SetActive(false);
}

void NewbieRewardToast::Change(bool show)
{
    if (std::exchange(m_IsShow, show) == show)
        return;
    // A shrink still under way would otherwise end by switching off a bubble that has just been
    // reopened.
    KillTweens();
    if (show)
        Show();
    else
        Hide();
}

void NewbieRewardToast::Show()
{
    SetScale(0);
    SetActive(true);
    ScaleTo(1, MotionSeconds).Ease(Ease::OutBack);
}

void NewbieRewardToast::Hide()
{
    ScaleTo(0, MotionSeconds).Ease(Ease::InBack).Then([this] { SetActive(false); });
}
