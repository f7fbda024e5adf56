/*
 * Compares the preferred size with the one last applied, and resizes the node along the chosen
 * axes.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ContentFitter);

void ContentFitter::Bind(Fields& fields)
{
    LayoutController::Bind(fields);
    fields("fit", m_Axes);
}

bool ContentFitter::IsStale()
{
    // Before the first Apply m_Fitted is empty, which differs from any size.
    return m_Fitted != FittedSize();
}

void ContentFitter::Apply()
{
    m_Fitted = FittedSize();
    if (m_Axes.x)
        SetWidth(m_Fitted->x);
    if (m_Axes.y)
        SetHeight(m_Fitted->y);
}

Vec2 ContentFitter::FittedSize() const
{
    const Vec2 preferred = Layout::PreferredSize(GetNode());
    // An axis left alone counts as 0, so changes along it cause no refit.
    return {m_Axes.x ? preferred.x : 0, m_Axes.y ? preferred.y : 0};
}
