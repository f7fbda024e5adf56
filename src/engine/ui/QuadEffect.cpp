/*
 * Hands itself, once enabled, to the graphic on its node, if there is one.
 */
#include "engine/ui/QuadEffect.h"

#include "engine/ui/Graphic.h"

void QuadEffect::OnEnable()
{
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetEffect(this);
}
