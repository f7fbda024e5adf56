#pragma once

#include "board/effects/FindPropAni.h"

class Image;
class Particles;
class Rig;

// The obstacle breaker on a cell: a magic broom.
class ObstacleBreakAni : public FindPropAni
{
public:
    void Show() override;
    void PlayCreateAni(float time);
    void PlayUseAni(Node& findAniParent);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_PropImage;
    Ref<Rig> m_UseAni;
    Ref<Particles> m_UseParticle;
};
