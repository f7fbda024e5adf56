/*
 * Shows a cross rocket turned to its direction, spins it into place when it is created, and fires
 * its darts when it is used. The direction is kept from `Show`, so `PlayUseAni` relies on an
 * earlier call to have set it. After use the view recycles itself.
 */
#include "board/effects/ElimCrossAni.h"

#include "app/audio/AudioManager.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "puzzle/model/ElimCrossData.h"

#include <numbers>

REGISTER_COMPONENT(ElimCrossAni);

namespace
{
constexpr float DegreesPerDirection = 45;
constexpr float SpinStartDegrees = 90;
constexpr float SpinDegrees = 720;
constexpr float SpinSeconds = 1;
constexpr float FadeSeconds = 0.3f;
constexpr float UseSeconds = 1;
// A dart's speed for each cell of its line, so that all reach their ends together.
constexpr float SpeedPerCell = 2 * CanvasUnitsPerWorldUnit;

void SetParticleLength(const ElimCrossData::LineData& line, const std::vector<Ref<Particles>>& darts)
{
    // Odd directions are diagonal, where a cell is longer by the square root of two. A length of 3
    // thus counts as about 4.24 cells.
    const float stretch = line.m_Dirction % 2 != 0 ? std::numbers::sqrt2_v<float> : 1;
    for (Particles* dart : darts)
        dart->SetStartSpeed(line.m_Length * stretch * SpeedPerCell);
}
} // namespace

void ElimCrossAni::Bind(Fields& fields)
{
    FindPropAni::Bind(fields);
    BIND(fields, m_PointerRect, m_LocationRect, m_Particle, m_LengthParticles, m_LengthParticles1);
}

void ElimCrossAni::Show(int direction)
{
    m_Direction = direction;
    Show();
    m_LocationRect->SetRotation(Degrees());
    m_PointerRect->SetRotation(Degrees());
}

void ElimCrossAni::PlayCreateAni(int direction, float time)
{
    Show(direction);
    m_PointerRect->SetRotation(SpinStartDegrees);
    // The extra 720 degrees are two whole turns, so the pointer stops at its true angle: direction
    // 2 runs from 90 to 810, which looks like 90.
    InitCreateAni(time).Append(m_PointerRect->RotateTo(Degrees() + SpinDegrees, SpinSeconds).Ease(Ease::InOutCubic));
}

void ElimCrossAni::PlayUseAni(const ElimCrossData& elimCrossData, Node& findAniParent)
{
    AudioManager::Instance().PlayAudioEffect("booster_cross_rocket_6");
    SetParticleLength(elimCrossData.m_LineData1, m_LengthParticles);
    SetParticleLength(elimCrossData.m_LineData2, m_LengthParticles1);
    SetParent(&findAniParent);
    // Stops a creation spin that may still be running and restores full alpha and the final angles
    // before the darts start.
    Show(m_Direction);

    m_Particle->Play();
    for (Particles* dart : m_LocationRect->GetComponentsInChildren<Particles>())
        dart->Play();
    // The fade runs from the start, within the wait, which keeps the view alive while the darts
    // fly.
    InitAni().Wait(UseSeconds).Insert(0, m_CanvasGroup->FadeTo(0, FadeSeconds)).Then([this] { Recycle(); });
}

void ElimCrossAni::Recycle()
{
    FindPropAni::Recycle();
    ArcadeAssetManager::Instance().RecycleElimCrossAni(this);
}

float ElimCrossAni::Degrees() const
{
    return m_Direction * DegreesPerDirection;
}
