/*
 * Colours the sky by turning a base gradient round the colour wheel, and arranges the icon and
 * effects for each scene. Every change of hue ends in SetHue, which rebuilds the gradient from the
 * base colours, and m_Hue remembers where the next drift starts. Only one drift may run at a time,
 * so each entry point kills m_HueAni before it sets or animates the hue. DOValue alone leaves that
 * to its caller.
 */
#include "game/background/BGCanvas.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/EventName.h"
#include "app/definitions/GameColors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "game/background/GameIcon.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(BGCanvas);

namespace
{
constexpr auto LayoutPath = "Prefab/BGCanvas";
constexpr auto HueAniId = "BGHueAni";

constexpr float HomeHue = 0.272f;
constexpr float TutorialHue = 0.336f;
constexpr float LastHue = 0.5f;

constexpr Vec2 HomeIconAnchor{0.5f, 0.778125f};
constexpr Vec2 GameIconAnchor{0.5f, 1};
constexpr Vec2 GameIconPosition{12, -262};
constexpr Vec2 PadCompleteIconPosition{12, 90};
constexpr float CompleteIconY = -344;
constexpr float CompleteIconSeconds = 0.3f;

// Turns a colour round the axis of the greys, which keeps its brightness.
Color TurnHue(Color color, float radians)
{
    // The three results add up to the same sum as before, unless the clamp cuts one. Pure red
    // turned by a third of a circle has grey 1/3, along -0.5 and across 0.5, which gives 0, 1, 0:
    // pure green.
    const float grey = (color.r + color.g + color.b) / 3;
    const float along = std::cos(radians);
    const float across = std::sin(radians) * std::numbers::inv_sqrt3_v<float>;
    const auto turn = [&](float own, float before, float after) {
        return std::clamp(grey + (own - grey) * along + (before - after) * across, 0.0f, 1.0f);
    };
    return {turn(color.r, color.b, color.g), turn(color.g, color.r, color.b), turn(color.b, color.g, color.r)};
}

// At least as tall as the reference, which leaves the icon room to come down.
bool IsCompleteMove()
{
    const Vec2Int screen = World::Instance().ScreenSize();
    // Compares the two width-to-height ratios by cross-multiplying, so no division is needed and
    // an equal ratio counts.
    return screen.x * World::ReferenceSize.y <= screen.y * World::ReferenceSize.x;
}
} // namespace

BGCanvas& BGCanvas::Instance()
{
    // The first caller creates the canvas from its prefab; later calls find it alive.
    if (!CheckInstance())
        Instantiate(LayoutPath, nullptr);
    return MonoSingleton::Instance();
}

void BGCanvas::Bind(Fields& fields)
{
    MonoSingleton::Bind(fields);
    BIND(fields, m_BGImage, m_NormalColors, m_HeroColors, m_CloudObj, m_GameIconRect, m_GameIcon, m_HeroEffectObj,
         m_NormalEffectObj, m_StarEffectObj);
}

void BGCanvas::OnInit()
{
    EventManager::Instance().RegisterEvent(EventName::ShowCompleteGameIcon, this, &BGCanvas::ShowCompleteGameIcon);
    // Set before the refresh, which redraws the sky at m_Hue.
    m_Hue = HomeHue;
    RefreshBgEffect(false);
}

void BGCanvas::EnterScene()
{
    const GameScene scene = SceneController::Instance().CurrentScene();
    Log::Info(Format("Scene Name = {0}", scene));

    const bool isIconHidden = scene == GameScene::TenRush || (scene == GameScene::ArcadeGame && GameManager::IsPad());
    // A slide left over from the complete screen would otherwise go on moving the icon after it is
    // placed below.
    m_GameIconRect->KillTweens();
    m_GameIconRect->SetActive(!isIconHidden);
    m_GameIcon->ShowComplete(false);
    m_GameIcon->UpdateLogo();
    m_CloudObj->SetActive(scene == GameScene::Home);

    switch (scene)
    {
    // Home only adds its icon placement to what TenRush does, and FirstGame only its hue to what
    // ArcadeGame does. ArcadeGame by itself leaves the hue alone.
    case GameScene::Home: PlaceIconForHome(); [[fallthrough]];
    case GameScene::TenRush: Show(HomeHue); break;
    case GameScene::FirstGame: Show(TutorialHue); [[fallthrough]];
    case GameScene::ArcadeGame:
        PlaceIconForGame();
        m_StarEffectObj->SetActive(true);
        break;
    }
}

void BGCanvas::PlaceIconForHome()
{
    m_GameIconRect->SetAnchor(HomeIconAnchor);
    m_GameIconRect->SetAnchoredPosition({});
    m_GameIcon->SetCompact(false);
}

void BGCanvas::PlaceIconForGame()
{
    m_GameIconRect->SetAnchor(GameIconAnchor);
    m_GameIconRect->SetAnchoredPosition(GameIconPosition);
    m_GameIcon->SetCompact(true);
}

void BGCanvas::ShowCompleteGameIcon(const EventInfo& info)
{
    const bool isShow = info.Value.As<bool>();
    m_GameIcon->ShowComplete(isShow);
    // On a pad the icon is hidden during arcade levels, so it is placed and switched on or off
    // here instead of sliding.
    if (GameManager::IsPad())
    {
        m_GameIconRect->SetAnchor(HomeIconAnchor);
        m_GameIconRect->SetAnchoredPosition(PadCompleteIconPosition);
        m_GameIconRect->SetActive(isShow);
    }
    else if (IsCompleteMove())
    {
        // The slide runs from -262 to -344, 82 units down from the top anchor, and back when the
        // screen goes. Wider screens skip it and change only the sorting.
        m_GameIconRect->KillTweens();
        m_GameIconRect->MoveYTo(isShow ? CompleteIconY : GameIconPosition.y, CompleteIconSeconds);
    }
}

void BGCanvas::RefreshBgEffect(bool isHero)
{
    m_IsHero = isHero;
    for (const Ref<Node>& effect : m_HeroEffectObj)
        effect->SetActive(isHero);
    for (const Ref<Node>& effect : m_NormalEffectObj)
        effect->SetActive(!isHero);
    // Same hue, but SetHue picks its base colours by m_IsHero, so the sky must be drawn again.
    SetHue(m_Hue);
}

void BGCanvas::SetHue(float hue)
{
    m_Hue = hue;
    // The sky is drawn at the home screen's hue; the rest of the range turns it once round the colour wheel.
    const float radians = 2 * std::numbers::pi_v<float> * (hue - HomeHue);
    // Works on a copy, so turns never add up. At TutorialHue the turn is 0.064 of a circle, about
    // 23 degrees.
    std::vector<GradientImage::Key> keys = m_IsHero ? m_HeroColors : m_NormalColors;
    for (GradientImage::Key& key : keys)
        key.m_Color = TurnHue(key.m_Color, radians);
    m_BGImage->SetGradient(std::move(keys));
}

void BGCanvas::Show(float value)
{
    m_HueAni.Kill();
    SetHue(value);
}

Tween BGCanvas::DOValue(float value, float time)
{
    // `from` is read when the outer function runs, not among DOValue's arguments; the second leg
    // of DOScore relies on that to start from the wrapped hue.
    return Tween::Custom(*this, time, [this, value] {
        return [this, value, from = m_Hue](float progress) { SetHue(std::lerp(from, value, progress)); };
    });
}

void BGCanvas::DOEnterAni(int score, float time)
{
    m_HueAni.Kill();
    // Takes the direct way, even backwards: from 0.4 to -0.3 it passes through 0 and does not
    // wrap.
    m_HueAni = DOValue(GameDefine::GetScoreBGColor(score), time);
}

void BGCanvas::DOScore(int score, float time)
{
    m_HueAni.Kill();
    const float target = GameDefine::GetScoreBGColor(score);
    const Sequence drift = Animate().Id(HueAniId);
    float timeToWrap = 0;
    if (m_Hue >= target)
    {
        // Shares the time out by distance, to keep one speed over both legs. From 0.4 to -0.3 in 1
        // second the way is 0.3 long: 0.1 to the end takes a third of a second, and 0.2 from -0.5
        // takes the rest. The jump from 0.5 to -0.5 is a full circle, so it does not show.
        timeToWrap = (LastHue - m_Hue) * time / (target + 1 - m_Hue);
        drift.Append(DOValue(LastHue, timeToWrap)).Call([this] { SetHue(-LastHue); });
    }
    m_HueAni = drift.Append(DOValue(target, time - timeToWrap));
}
