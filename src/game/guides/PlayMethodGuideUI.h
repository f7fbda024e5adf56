#pragma once

#include "app/definitions/GameEnums.h"
#include "app/localisation/LanguageKey.h"
#include "engine/scene/Component.h"

class GuideHand;
class Rig;
class Text;

// Teaches one way to pair: a card with the egg slides in, and a hand taps two cells that the board has lit.
class PlayMethodGuideUI : public Component
{
public:
    // With the world positions of the two cells. CollectAll has no cells, and hides itself after a moment.
    void ShowGuide(GuideType guideType, Vec2 startPos, Vec2 endPos);
    void HideGuide();

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    // The hand taps the two cells in turn, until it is cleared.
    void PlayHandAni();
    void ClearHandAni();
    // Brings the card in, after taking it out unless `isStartPos`; with `isCollect` it leaves again.
    void DoTipAni(bool isStartPos, bool isCollect);
    void UpdateUI();
    // What a guide's card says, and the egg's look for it.
    struct Card
    {
        std::string_view m_SkinName = "default";
        LanguageKey m_TitleStr = LanguageKey::None;
        LanguageKey m_MessageStr = LanguageKey::None;
    };
    static Card GetTitleMessageString(GuideType guideType);

    Ref<Node> m_Obj;
    // The card hangs from the top of its area, which follows the board on a tablet.
    Ref<Node> m_TipArea;
    float m_PadTipAreaY = 0;
    Ref<Node> m_TipRect;
    Ref<Rig> m_EggAni;
    Ref<Text> m_TitleText;
    Ref<Text> m_MessageText;
    Ref<GuideHand> m_Hand;

    GuideType m_GuideType = GuideType::None;
    // The cells' world positions.
    Vec2 m_StartPos;
    Vec2 m_EndPos;
    Sequence m_TipAni;
};
