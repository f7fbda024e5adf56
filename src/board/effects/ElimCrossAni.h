#pragma once

#include "board/effects/FindPropAni.h"

class Particles;
struct ElimCrossData;

// The cross rocket on a cell: four darts that fly off along two lines. Directions are eighths of a turn.
class ElimCrossAni : public FindPropAni
{
public:
    using FindPropAni::Show;
    void Show(int direction);
    void PlayCreateAni(int direction, float time);
    void PlayUseAni(const ElimCrossData& elimCrossData, Node& findAniParent);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    float Degrees() const;

    Ref<Node> m_PointerRect;
    // Turns the darts' flights.
    Ref<Node> m_LocationRect;
    Ref<Particles> m_Particle;
    std::vector<Ref<Particles>> m_LengthParticles;
    std::vector<Ref<Particles>> m_LengthParticles1;
    int m_Direction = 0;
};
