#pragma once

#include "engine/ui/Axes.h"
#include "engine/ui/Layout.h"

// Keeps its node at the size that its group or graphic asks for.
class ContentFitter : public LayoutController
{
public:
    void SetAxes(Axes axes) { m_Axes = axes; }

protected:
    void Bind(Fields& fields) override;

private:
    bool IsStale() override;
    void Apply() override;
    Vec2 FittedSize() const;

    Axes m_Axes{true, true};
    std::optional<Vec2> m_Fitted;
};
