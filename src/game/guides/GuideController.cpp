/*
 * Routes guide events to the two guide panels. OnCreate registers four events, a show and a hide
 * for each panel. The show handlers unpack the event's value list into typed arguments, and the
 * hide handlers need none.
 */
#include "game/guides/GuideController.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "game/guides/GuideUI.h"
#include "game/guides/PlayMethodGuideUI.h"

REGISTER_COMPONENT(GuideController);

void GuideController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PlayMethodGuideUI, m_CollectGuideUI);
}

void GuideController::OnCreate()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::ShowPlayMethodGuide, this, &GuideController::ShowPlayMethodGuide);
    events.RegisterEvent(EventName::HidePlayMethodGuide, this, &GuideController::HidePlayMethodGuide);
    events.RegisterEvent(EventName::ShowCollectGuide, this, &GuideController::ShowCollectGuide);
    events.RegisterEvent(EventName::HideCollectGuide, this, &GuideController::HideCollectGuide);
}

void GuideController::HidePlayMethodGuide()
{
    m_PlayMethodGuideUI->HideGuide();
}

void GuideController::HideCollectGuide()
{
    m_CollectGuideUI->HideGuide();
}

void GuideController::ShowPlayMethodGuide(const EventInfo& info)
{
    const AnyList& values = info.ValueList;
    // The types are checked as a whole before unpacking, so a list of another shape is ignored and
    // no guide appears.
    if (values.Holds<GuideType, Vec2, Vec2>())
        m_PlayMethodGuideUI->ShowGuide(values[0].As<GuideType>(), values[1].As<Vec2>(), values[2].As<Vec2>());
}

void GuideController::ShowCollectGuide(const EventInfo& info)
{
    const AnyList& values = info.ValueList;
    // Differs from the other guide in its third value, an int where that one takes a second
    // position.
    if (values.Holds<GuideType, Vec2, int>())
        m_CollectGuideUI->ShowGuide(values[0].As<GuideType>(), values[1].As<Vec2>(), values[2].As<int>());
}
