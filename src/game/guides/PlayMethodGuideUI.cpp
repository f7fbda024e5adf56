/*
 * Runs the tutorial card and the tapping hand. ShowGuide stores the guide and its two cells, then
 * drives the hand at once and the card through one sequence, m_TipAni, which slides the old card
 * out, swaps its contents out of view and slides it back in. The contents are read from
 * m_GuideType when the swap happens, not when the sequence is built. HideGuide stops both and
 * resets the guide to None, which tells the next ShowGuide that no card is in view.
 */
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
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_Obj->SetActive(true);
    if (guideType == GuideType::CollectAll)
    {
        ClearHandAni();
        DoTipAni(false, true);
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Tutorial_End);
    }
    else
    {
        PlayHandAni();
        // The same guide with new cells only redirects the hand; the card stays. After None there
        // is no card to take out, so it starts from StartPos.
        if (guideType != previous)
            DoTipAni(previous == GuideType::None, false);
    }
    EventManager::Instance().TriggerEvent(EventName::GuideStart, true);
}

void PlayMethodGuideUI::HideGuide()
{
    m_GuideType = GuideType::None;
    ClearHandAni();
    m_TipAni.Kill();
    m_Obj->SetActive(false);
    EventManager::Instance().TriggerEvent(EventName::GuideStart, false);
}

void PlayMethodGuideUI::PlayHandAni()
{
    m_Hand->TapInTurn(m_StartPos, m_EndPos);
}

void PlayMethodGuideUI::ClearHandAni()
{
    m_Hand->Stop();
}

void PlayMethodGuideUI::DoTipAni(bool isStartPos, bool isCollect)
{
    const auto slideOut = [this] { return m_TipRect->MoveTo(StartPos, SlideSeconds).Ease(Ease::InBack); };

    // Two sequences must not move the card at once.
    m_TipAni.Kill();
    m_TipAni = Animate();
    if (isStartPos)
        m_TipRect->SetAnchoredPosition(StartPos);
    else
        m_TipAni.Append(slideOut()).Wait(OutOfViewSeconds);

    m_TipAni.Call([this] { UpdateUI(); })
        .Append(m_TipRect->MoveTo(EndPos, SlideSeconds).Ease(Ease::OutBack))
        .Call([this] { m_EggAni->SetTimeScale(1); });
    // CollectAll slides out first, so its run takes 0.4 + 0.3 + 0.4 + 2 + 0.4 = 3.5 seconds before
    // it hides itself.
    if (isCollect)
        m_TipAni.Wait(CollectAllSeconds).Append(slideOut()).Then([this] { HideGuide(); });
}

PlayMethodGuideUI::Card PlayMethodGuideUI::GetTitleMessageString(GuideType guideType)
{
    using enum LanguageKey;
    // Guides without a card of their own get the default skin and no terms.
    switch (guideType)
    {
    case GuideType::SameNear: return {"44", guide_same_near_title, guide_same_near_message};
    case GuideType::TenNear: return {"46", guide_ten_near_title, guide_ten_near_message};
    case GuideType::DiagonalNear: return {"diagonal", guide_diagonal_near_title, guide_diagonal_near_message};
    case GuideType::FreedomLink: return {"diagonal", guide_diagonal_near_title_1, guide_diagonal_near_message_1};
    case GuideType::LineEndStart: return {"endtofirst", guide_line_end_start_title, guide_line_end_start_message};
    case GuideType::CollectAll: return {"endtofirst", guide_collect_all_title, guide_collect_all_message};
    default: return {};
    }
}

// Leaves the egg frozen; the step after the slide in DoTipAni sets its speed back to 1.
void PlayMethodGuideUI::UpdateUI()
{
    const Card card = GetTitleMessageString(m_GuideType);
    m_TitleText->SetTerm(card.m_TitleStr);
    ShowTapText(*m_MessageText, card.m_MessageStr);

    // The egg holds still until the card has arrived.
    m_EggAni->ClearTracks();
    m_EggAni->SetSkin(card.m_SkinName);
    m_EggAni->Loop("yindao");
    m_EggAni->SetTimeScale(0);
}
