/*
 * Fills one calendar day from the arguments of Show, which keeps the rewards and both flags before
 * it calls UpdateData and UpdateState, as these read the kept values. UpdateData can then redraw
 * the amounts alone for another state of the ten pass, and SignIn can mark the day as signed
 * without the rewards being passed again.
 */
#include "home/views/sign_in/SignInItem.h"

#include "app/localisation/LanguageKey.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SignInItem);

namespace
{
constexpr float TodayFontSize = 48;
constexpr float DayFontSize = 40;
constexpr Color TodayColor = Color::FromBytes(255, 238, 112);
} // namespace

void SignInItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Title, m_RewardObjs, m_NumTexts, m_UnGetObj, m_SignedObj, m_TodayObj);
}

void SignInItem::Show(int index, const std::vector<RewardInfo>& rewardList, bool isToday, bool isSigned, bool isTenPass)
{
    m_RewardList = rewardList;
    m_IsToday = isToday;
    m_IsSigned = isSigned;

    // `index` counts from 0, so index 2 reads as day 3.
    if (isToday)
        m_Title->SetTerm(LanguageKey::today);
    else
        m_Title->SetTerm(LanguageKey::day, index + 1);
    m_Title->SetFontSize(isToday ? TodayFontSize : DayFontSize);
    m_Title->SetColor(isToday ? TodayColor : Colors::White);
    UpdateData(isTenPass);
    UpdateState();
}

void SignInItem::UpdateData(bool isTenPass)
{
    // Hidden first, so that no picture from an earlier Show stays on.
    for (const Ref<Node>& rewardObj : m_RewardObjs)
        rewardObj->SetActive(false);
    for (const RewardInfo& reward : m_RewardList)
    {
        const auto type = static_cast<size_t>(reward.RewardType2PropType());
        m_RewardObjs[type]->SetActive(true);
        m_NumTexts[type]->SetText(Format("+{0}", reward.m_Count * (isTenPass ? 2 : 1)));
    }
}

void SignInItem::SignIn()
{
    m_IsSigned = true;
    UpdateState();
}

void SignInItem::UpdateState()
{
    // Signing in also takes down today's mark, while the title keeps its wording.
    m_TodayObj->SetActive(m_IsToday && !m_IsSigned);
    m_SignedObj->SetActive(m_IsSigned);
    m_UnGetObj->SetActive(!m_IsSigned);
}
