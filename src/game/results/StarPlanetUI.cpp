/*
 * Shows the planet with the player's star total and sends newly won stars spiralling into it while
 * the number climbs. A fly-in is prepared by the Show that takes an old total and start positions,
 * which leaves the planet inactive and transparent. CreateNumStar can add more stars to
 * m_StarList, and ShowStarFly then starts the routine that empties that list. Each landing adds
 * m_OnceAddNum to m_StarShowNum, and the routine ends by writing the stored total, so the new
 * stars have to be stored before the flight begins.
 */
#include "game/results/StarPlanetUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/VibrateUtil.h"
#include "app/storage/PlayerDataModule.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/StarLight.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

#include <algorithm>

REGISTER_COMPONENT(StarPlanetUI);

namespace
{
// Distance from the planet's centre to its rim at scale 1.
constexpr float Radius = 244;
constexpr Vec2 FlyInPosition{0, 110};
constexpr float PhoneAspect = 0.5625f;
constexpr float FadeInSeconds = 1;
constexpr float FadeOutSeconds = 0.3f;

constexpr float FlySeconds = 1.2f;
constexpr float StarInterval = 0.05f;
constexpr float SettleSeconds = 0.3f;
constexpr float SwollenScale = 1.12f;
constexpr float HalfTurn = 180;
// An arrived star stays until its trail has run out.
constexpr float LingerSeconds = 0.5f;
constexpr int VibrationMilliseconds = 30;

// Stars that come from beyond the screen's edges, so that even a bare board makes a show.
constexpr Vec2 ExtraPosList[] = {{-600, 600}, {600, -600},      {-600, 346.42f}, {600, -346.42f}, {-600, 0},
                                 {600, 0},    {-600, -346.42f}, {600, 346.42f},  {-600, -600},    {600, 600}};

// Matched by index to m_ParticleRects; particles past the end of this table keep the colours they
// came with.
constexpr std::pair<Color, Color> TenRushParticleColors[] = {
    {Color::FromBytes(107, 255, 239), Color::FromBytes(83, 76, 255)},
    {Color::FromBytes(78, 0, 255), Color::FromBytes(78, 0, 255)},
    {Color::FromBytes(72, 0, 255, 10), Color::FromBytes(255, 255, 255, 4)},
    {Color::FromBytes(126, 151, 255, 10), Color::FromBytes(255, 255, 255, 145)},
};

bool IsTenRush()
{
    return TournamentController::Instance().IsInTenRushMode();
}
} // namespace

void StarPlanetUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_StandardAni, m_TenRushAni, m_PlanetRect, m_StarNumText, m_EndGlow, m_EndLight);
    BIND(fields, m_ParticleRects, m_StarParent);
}

void StarPlanetUI::OnFirstFrame()
{
    const Vec2Int screen = World::Instance().ScreenSize();
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    for (size_t i = 0; i < m_ParticleRects.size(); ++i)
    {
        // A screen of 1080 by 2400 has an aspect of 0.45, which gives a scale of 0.8; at 9:16 or
        // wider the scale stays 1.
        m_ParticleRects[i]->SetScale(std::min(aspect / PhoneAspect, 1.0f));
        if (IsTenRush() && i < std::size(TenRushParticleColors))
            m_ParticleRects[i]->SetStartColors(TenRushParticleColors[i].first, TenRushParticleColors[i].second);
    }
    m_TenRushAni->SetActive(IsTenRush());
    m_StandardAni->SetActive(!IsTenRush());
}

void StarPlanetUI::Show()
{
    // Reset hides m_Obj, so the planet has to be made active after it.
    Reset(1);
    m_Obj->SetActive(true);
    ShowStarNumText(false);
    PlanetAni().Loop("animation");
}

void StarPlanetUI::Show(int oldStarNum, const std::vector<Vec2>& startPosList)
{
    Reset(0);
    SetAnchoredPosition(FlyInPosition);
    m_StarShowNum = static_cast<float>(oldStarNum);
    ShowStarNumText(true);

    m_StarList.clear();
    for (Vec2 position : startPosList)
        CreateStarRect(position, true);
}

void StarPlanetUI::CreateNumStar(Vec2 worldPosition)
{
    CreateStarRect(worldPosition, false);
}

void StarPlanetUI::ShowStarFly(Callback<void()> completeAction)
{
    m_Obj->SetActive(true);
    m_Obj->FadeTo(1, FadeInSeconds);
    PlanetAni().Loop("animation");
    StartRoutine(PlayFlyStarAni(std::move(completeAction)));
}

void StarPlanetUI::Hide(bool needAni)
{
    // A fade-out still running would otherwise go on to hide a planet that has just been shown
    // again.
    m_Obj->KillTweens();
    if (needAni)
    {
        m_Obj->FadeTo(0, FadeOutSeconds).OwnedBy(*this).Then([this] { Hide(false); });
        return;
    }
    m_Obj->SetActive(false);
    m_EndGlow->SetActive(false);
    m_EndLight->SetActive(false);
}

Rig& StarPlanetUI::PlanetAni()
{
    if (!m_PlanetAni)
        m_PlanetAni = IsTenRush() ? m_TenRushAni : m_StandardAni;
    return *m_PlanetAni;
}

void StarPlanetUI::Reset(float alpha)
{
    Hide(false);
    m_Obj->SetAlpha(alpha);
    m_PlanetRect->SetScale(1);
}

void StarPlanetUI::ShowStarNumText(bool isFly)
{
    // The cast drops the fraction, so a climbing count of 100.5 still reads 100.
    m_StarNumText->SetNumber(isFly ? static_cast<int64_t>(m_StarShowNum) : PlayerDataModule::Instance().GetStarNum());
}

void StarPlanetUI::CreateStarRect(Vec2 worldPosition, bool hasBurst)
{
    StarLight& star = ArcadeAssetManager::Instance().UseStarLight(m_StarParent);
    star.Show(worldPosition, hasBurst);
    m_StarList.emplace_back(&star);
}

void StarPlanetUI::AddExtraStars()
{
    // Each emplace may move the vector's storage, so the iterator is taken anew from its result.
    // Stepping past the inserted star puts the extras at the front, in the order of ExtraPosList.
    auto place = m_StarList.begin();
    for (Vec2 position : ExtraPosList)
    {
        StarLight& star = ArcadeAssetManager::Instance().UseStarLight(m_StarParent);
        star.Show(position.x, position.y);
        place = m_StarList.emplace(place, &star) + 1;
    }
}

// A star that is on the planet already has nowhere to fly.
std::vector<Ref<StarLight>> StarPlanetUI::TakeFlyingStars()
{
    std::vector<Ref<StarLight>> flying;
    // The exchange leaves m_StarList empty, so the next flight cannot pick up stars that have gone
    // back to the asset manager.
    for (const Ref<StarLight>& star : std::exchange(m_StarList, {}))
    {
        if (star->GetRect().AnchoredPosition().Length() <= Radius)
            ArcadeAssetManager::Instance().RecycleStarLight(star);
        else
            flying.push_back(star);
    }
    return flying;
}

Routine StarPlanetUI::PlayFlyStarAni(Callback<void()> completeAction)
{
    // The extras go in before the stars are counted, as the division below needs at least one
    // flying star.
    AddExtraStars();
    const std::vector<Ref<StarLight>> stars = TakeFlyingStars();
    const auto count = static_cast<float>(stars.size());
    // From 100 to a stored total of 106 with 12 stars, each landing adds 0.5.
    m_OnceAddNum = (static_cast<float>(PlayerDataModule::Instance().GetStarNum()) - m_StarShowNum) / count;
    ShowStarNumText(true);
    // Swelling starts as the first star lands and ends SettleSeconds after the last. With 11 stars
    // it lasts 10 * 0.05 + 0.3 = 0.8 seconds, from 1.2 to 2.0.
    m_PlanetRect->ScaleTo(SwollenScale, (count - 1) * StarInterval + SettleSeconds).Delay(FlySeconds);

    for (size_t i = 0; i < stars.size(); ++i)
    {
        PlayFlyAni(*stars[i], FlySeconds, i % 2 == 0);
        co_await Wait(StarInterval);
    }
    // Counted from one interval after the last launch, this outlasts both the last landing and the
    // swelling.
    co_await Wait(FlySeconds + SettleSeconds);

    // Adding fractions may end just below the total, so the stored number is written outright.
    ShowStarNumText(false);
    m_PlanetRect->KillTweens();
    m_PlanetRect->ScaleTo(1, SettleSeconds);
    m_EndGlow->SetActive(true);
    m_EndLight->SetActive(true);
    completeAction();
}

// Half a turn around the planet, closing in on its rim.
void StarPlanetUI::PlayFlyAni(StarLight& star, float flyTime, bool hasSound)
{
    const Vec2 start = star.GetRect().AnchoredPosition();
    // Fixed at launch: stars that leave while the planet swells aim for a rim between 244 and
    // about 273.
    const float rim = Radius * m_PlanetRect->Scale().x;
    const auto place = [&star, start, rim](float ratio) {
        // Angle and distance change together. A star starting at angle 0 and distance 600, with
        // the rim at 244, is at 90 degrees and 422 halfway through.
        const Vec2 direction = Vec2::FromAngle(start.Angle() + HalfTurn * ratio);
        star.GetRect().SetAnchoredPosition(direction * Lerp(start.Length(), rim, ratio));
    };

    star.Animate()
        .Append(star.TweenValue(0.0f, 1.0f, flyTime, place).Ease(Ease::OutSine))
        .Call([this, hasSound] {
            // The count moves when the star reaches the rim, not when it sets off.
            m_StarShowNum += m_OnceAddNum;
            ShowStarNumText(true);
            if (hasSound)
                AudioManager::Instance().PlayAudioEffect("complete_number_up");
            VibrateUtil::VibrateSeries(VibrationMilliseconds);
        })
        .Wait(LingerSeconds)
        .Then([&star] { ArcadeAssetManager::Instance().RecycleStarLight(&star); })
        .OwnedBy(*this);
}
