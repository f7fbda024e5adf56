#include "game/guides/PlayMethodGuideUI.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"
#include "game/guides/GuideHand.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(PlayMethodGuideUI);

namespace
{
// The card, out of view and in view.
constexpr Vec2 StartPos{0, 400};
constexpr Vec2 EndPos{0, -530};
constexpr float SlideSeconds = 0.4f;
constexpr float OutOfViewSeconds = 0.3f;
constexpr float CollectAllSeconds = 2;

struct Card
{
    LanguageKey m_Title = LanguageKey::None;
    LanguageKey m_Message = LanguageKey::None;
    std::string_view m_EggSkin = "default";
};

Card CardOf(GuideType type)
{
    using enum LanguageKey;
    switch (type)
    {
    case GuideType::SameNear: return {guide_same_near_title, guide_same_near_message, "44"};
    case GuideType::TenNear: return {guide_ten_near_title, guide_ten_near_message, "46"};
    case GuideType::DiagonalNear: return {guide_diagonal_near_title, guide_diagonal_near_message, "diagonal"};
    case GuideType::FreedomLink: return {guide_diagonal_near_title_1, guide_diagonal_near_message_1, "diagonal"};
    case GuideType::LineEndStart: return {guide_line_end_start_title, guide_line_end_start_message, "endtofirst"};
    case GuideType::CollectAll: return {guide_collect_all_title, guide_collect_all_message, "endtofirst"};
    default: return {};
    }
}
} // namespace

void PlayMethodGuideUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_TipArea, m_PadTipAreaY, m_TipRect, m_EggAni, m_TitleText, m_MessageText, m_Hand);
}

void PlayMethodGuideUI::OnFirstFrame()
{
    if (GameManager::IsPad())
        m_TipArea->SetAnchoredY(m_PadTipAreaY);
}

void PlayMethodGuideUI::ShowGuide(GuideType guideType, Vec2 startPos, Vec2 endPos)
{
    const GuideType previous = std::exchange(m_GuideType, guideType);
    m_Obj->SetActive(true);
    if (guideType == GuideType::CollectAll)
    {
        m_Hand->Stop();
        DoTipAni(false, true);
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Tutorial_End);
    }
    else
    {
        m_Hand->TapInTurn(startPos, endPos);
        if (guideType != previous)
            DoTipAni(previous == GuideType::None, false);
    }
    EventManager::Instance().TriggerEvent(EventName::GuideStart, true);
}

void PlayMethodGuideUI::HideGuide()
{
    m_GuideType = GuideType::None;
    m_Hand->Stop();
    m_TipAni.Kill();
    m_Obj->SetActive(false);
    EventManager::Instance().TriggerEvent(EventName::GuideStart, false);
}

void PlayMethodGuideUI::DoTipAni(bool isStartPos, bool isCollect)
{
    const auto slideOut = [this] { return m_TipRect->MoveTo(StartPos, SlideSeconds).Ease(Ease::InBack); };

    m_TipAni.Kill();
    m_TipAni = Animate();
    if (isStartPos)
        m_TipRect->SetAnchoredPosition(StartPos);
    else
        m_TipAni.Append(slideOut()).Wait(OutOfViewSeconds);

    m_TipAni.Call([this] { UpdateUI(); })
        .Append(m_TipRect->MoveTo(EndPos, SlideSeconds).Ease(Ease::OutBack))
        .Call([this] { m_EggAni->SetTimeScale(1); });
    if (isCollect)
        m_TipAni.Wait(CollectAllSeconds).Append(slideOut()).Then([this] { HideGuide(); });
}

void PlayMethodGuideUI::UpdateUI()
{
    const Card card = CardOf(m_GuideType);
    m_TitleText->SetTerm(card.m_Title);
    ShowTapText(*m_MessageText, card.m_Message);

    // The egg holds still until the card has arrived.
    m_EggAni->ClearTracks();
    m_EggAni->SetSkin(card.m_EggSkin);
    m_EggAni->Loop("yindao");
    m_EggAni->SetTimeScale(0);
}
