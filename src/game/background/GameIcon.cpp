/*
 * Works out the moon's place and phase from the clock in every late update, so no state has to be
 * kept between frames. The other methods set the logo, size and sorting when the scene asks.
 */
#include "game/background/GameIcon.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

#include <cmath>

REGISTER_COMPONENT(GameIcon);

namespace
{
constexpr float StartAngle = 21;
constexpr float EndAngle = -21;
constexpr float MoonTilt = 20;
// So that the game opens on a crescent.
constexpr double HeadStartSeconds = 240;

constexpr Sorting InSky{SortingLayer::Default, 2};
constexpr Sorting AboveResults{SortingLayer::UI, 7};
} // namespace

void GameIcon::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Moon, m_MoonSprites, m_MoonCenterRect, m_StarParticle, m_Logo, m_BraskSprite, m_RushSprite,
         m_CompactScale, m_CompactPosition);
}

void GameIcon::ShowComplete(bool isShow)
{
    const auto [layer, order] = isShow ? AboveResults : InSky;
    SetSorting(layer, order);
    // Stays one step behind the icon in either layer: 1 in the sky, 6 above the results.
    m_StarParticle->SetSorting(layer, order - 1);
}

void GameIcon::UpdateLogo()
{
    m_Logo->SetSprite(TournamentController::Instance().IsInTenRushMode() ? m_RushSprite : m_BraskSprite);
}

void GameIcon::SetCompact(bool isCompact)
{
    SetScale(isCompact ? m_CompactScale : 1);
    SetAnchoredPosition(isCompact ? m_CompactPosition : Vec2{});
}

void GameIcon::ShowNowUI()
{
    // At clock zero this is 240 / 1680, a seventh of the cycle: swing 15 and phase 2/7.
    const auto progress = static_cast<float>(std::fmod(Clock::RealTime() + HeadStartSeconds, m_Cycle) / m_Cycle);
    const float swing = std::lerp(StartAngle, EndAngle, progress);
    const bool isWaxing = progress <= 0.5f;
    m_MoonCenterRect->SetRotation(swing);
    // Taking swing off counters the turn of m_MoonCenterRect, so a moon carried by it keeps its
    // tilt.
    m_Moon->SetRotation((isWaxing ? MoonTilt : -MoonTilt) - swing);
    ShowPhase(2 * (isWaxing ? progress : progress - 1));
}

void GameIcon::ShowPhase(float range)
{
    // Needs at least one sprite. With eight, phase 2/7 picks index 2; waning mirrors the same
    // pictures.
    m_Moon->SetSprite(m_MoonSprites[std::lround(std::abs(range) * (m_MoonSprites.size() - 1))]);
    m_Moon->SetScale({range < 0 ? -1.0f : 1.0f, 1});
}
