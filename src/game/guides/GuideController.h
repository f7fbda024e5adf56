#pragma once

#include "engine/scene/Component.h"

class GuideUI;
class PlayMethodGuideUI;
struct EventInfo;

// Shows the guides that the board asks for on the first levels. Its layout is Prefab/Game/GuideController.
class GuideController : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowPlayMethodGuide(const EventInfo& info);
    void ShowCollectGuide(const EventInfo& info);
    void HidePlayMethodGuide();
    void HideCollectGuide();

    Ref<PlayMethodGuideUI> m_PlayMethodGuideUI;
    Ref<GuideUI> m_CollectGuideUI;
};
