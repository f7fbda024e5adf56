/*
 * Shows or hides one star, and passes the star's index to the callback from Init when a pointer
 * enters it, so Init must come before the first touch.
 */
#include "home/views/settings/RateStar.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(RateStar);

namespace
{
constexpr float PopStartScale = 0.4f;
constexpr float PopSeconds = 0.2f;
} // namespace

void RateStar::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ShowObj);
}

void RateStar::Init(int index, Callback<void(int)> enterAction)
{
    m_Index = index;
    m_EnterAction = std::move(enterAction);
}

void RateStar::UpdateUI(bool isShow)
{
    // A star pops from 0.4 to full size only when it goes from hidden to shown; one that is
    // already lit keeps its scale.
    if (isShow && !m_ShowObj->IsActiveSelf())
    {
        m_ShowObj->KillTweens();
        m_ShowObj->SetScale(PopStartScale);
        m_ShowObj->ScaleTo(1, PopSeconds).Ease(Ease::OutBack);
    }
    m_ShowObj->SetActive(isShow);
}

void RateStar::OnPointerEnter(const PointerEvent& /*event*/)
{
    m_EnterAction(m_Index);
}
