#pragma once

#include "engine/scene/Component.h"

class Particles;

// What a cell's grass and its ice have in common: each is a layer that every cell has, hidden unless it is needed,
// which runs one animation and one burst of particles at a time.
class CellLayerAni : public Component
{
protected:
    void Bind(Fields& fields) override;

    // Kills the running sequence, and gives a new one.
    Sequence InitAni();
    void PlayParticle(std::string_view effect);
    void HideLayer();

    // The effect with which the layer grows on a cell.
    std::string m_AppearParticle;
    // Those with which it goes, by kind.
    std::vector<std::string> m_FindParticles;

private:
    Ref<Particles> m_Particles;
    Sequence m_Ani;
};
