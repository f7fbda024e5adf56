/*
 * Lays out one reward row: the amount, its picture and the doubling mark beside it. The amount is
 * shown as given, so the caller passes the number already doubled.
 */
#include "home/views/sign_in/SignInRewardItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SignInRewardItem);

namespace
{
constexpr int BigPileCoins = 100;
constexpr float MarkX = 70;
constexpr float BigPileMarkX = 130;
constexpr float MarkedPictureX = -44;
} // namespace

void SignInRewardItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropRect, m_NumText, m_TenPassObj);
    // Empty for rewards without piles, which is how Show tells coins from the rest.
    BIND_OPTIONAL(fields, m_PropObjs);
}

void SignInRewardItem::Show(int num, bool isTenPass, Vec2 position)
{
    m_NumText->SetText(Format("+{0}", num));
    SetAnchoredPosition(position);

    const bool isCoins = !m_PropObjs.empty();
    // 99 coins show the small pile, 100 the big one, which also pushes the mark from 70 out to
    // 130.
    const bool isBigPile = isCoins && num >= BigPileCoins;
    if (isCoins)
    {
        m_PropObjs.front()->SetActive(!isBigPile);
        m_PropObjs.back()->SetActive(isBigPile);
    }
    m_PropRect->SetAnchoredPosition({isTenPass ? MarkedPictureX : 0, 0});
    m_TenPassObj->SetAnchoredPosition({isBigPile ? BigPileMarkX : MarkX, 0});
    m_TenPassObj->SetActive(isTenPass);
    SetActive(true);
}

Vec2 SignInRewardItem::GetPos() const
{
    return m_PropRect->WorldPosition();
}
