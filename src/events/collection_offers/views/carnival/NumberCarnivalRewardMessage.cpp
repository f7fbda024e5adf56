/*
 * Runs the reward bubble, which grows at a given place and shrinks away again; its one tween also
 * serves as a lock against requests made during either motion.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalRewardMessage.h"

#include "app/localisation/LanguageKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalData.h"
#include "events/collection_offers/views/ContentsList.h"
#include "events/collection_offers/views/carnival/NumberCarnivalPanel.h"

REGISTER_COMPONENT(NumberCarnivalRewardMessage);

namespace
{
constexpr float MotionSeconds = 0.3f;
// In world units.
constexpr float SameRowDistance = 0.1f;
} // namespace

void NumberCarnivalRewardMessage::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TxtTitle, m_Contents, m_DoubleObj, m_ImgNumber);
}

void NumberCarnivalRewardMessage::Show(const NumberCarnivalData& data, Vec2 position)
{
    if (IsPlayAni())
        return;
    // A second request within 0.1 of the last position counts as the same row and closes the
    // bubble. One further away refills and moves it without closing first.
    if (IsActiveSelf() && (position - m_CurPos).Length() <= SameRowDistance)
    {
        Hide();
        return;
    }

    const bool isEgg = data.RewardData.Egg;
    m_TxtTitle->SetTerm(isEgg ? LanguageKey::contains : LanguageKey::number_carnival_double);
    m_Contents->SetActive(isEgg);
    m_Contents->Show(data.RewardData.Rewards());
    m_DoubleObj->SetActive(!isEgg);
    m_ImgNumber->SetSprite(NumberCarnivalPanel::GetNumSprite());

    m_CurPos = position;
    SetWorldPosition(position);
    // Scaled to nothing before it is activated, so that it never appears at full size ahead of the
    // motion.
    SetScale(0);
    SetActive(true);
    m_Motion = ScaleTo(1, MotionSeconds).Ease(Ease::OutBack);
}

void NumberCarnivalRewardMessage::Hide()
{
    // The node stays active until it has shrunk, since deactivating it at once would cut the
    // motion off.
    if (IsActiveSelf() && !IsPlayAni())
        m_Motion = ScaleTo(0, MotionSeconds).Ease(Ease::InBack).Then([this] { SetActive(false); });
}
