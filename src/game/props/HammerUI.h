#pragma once

#include "engine/scene/Component.h"
#include "puzzle/model/HammerData.h"

class Image;
class Rig;
struct EventInfo;

// The frame round what the hammer or the bomb would hit, and their strike. The frame travels with the board's cells,
// which are recycled, so this component stays behind on a node of its own.
class HammerUI : public Component
{
public:
    // From the confirmation: until the strike takes effect, and from then until it is over.
    static constexpr float HammerAniTime = 0.8f;
    static constexpr float HammerParticleTime = 0.4f;
    static constexpr float HammerUseTime = HammerAniTime + HammerParticleTime;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowBombUI(const EventInfo& info);
    // `parent` lies on the bottom right cell of the area.
    void Show(Node& parent, bool isPlayAni, bool isShowArrows);
    void Hide();
    void CancelHammerMode() { Hide(); }
    void SetIsShowArrows(bool isShown);
    void UseHammerProp(const EventInfo& info);
    void UseProp();

    Ref<Node> m_Rect;
    Ref<Node> m_DefaultParent;
    Ref<Node> m_SizeRect;
    // The frame with its arrows.
    Ref<Node> m_CanvasGroup;
    Ref<Image> m_Image;
    Ref<Node> m_ArrowsObj;
    Ref<Rig> m_HammerAni;

    HammerData m_HammerData;
    Tween m_ShowAni;
};
