#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

// Rewrites everything that the graphic on its node draws, be it an image or a text.
class QuadEffect : public Component
{
public:
    // Appends what is drawn in place of `quad`, which is in the node's local units.
    virtual void Rewrite(const Quad& quad, std::vector<Quad>& out) const = 0;

protected:
    // Attaches the effect to the graphic. An override calls its base.
    void OnEnable() override;
};
