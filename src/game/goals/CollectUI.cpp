/*
 * Connects a level's goals to the slots of a goal bar. LoadLevel drops what the previous level
 * left running, hands each goal to a slot while slots last, and then either opens the start panel
 * or, for a level without goals, queues the start itself. During play, events arrive whose value
 * list begins with a goal kind; SlotsOf finds the slots bound to that kind, and the handler passes
 * them the details from the rest of the list. The handlers and GetTargetPosList read m_TargetList,
 * which BindSlots rebuilds, so hidden slots take no part.
 */
#include "game/goals/CollectUI.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/LimitPropObj.h"
#include "engine/scene/Fields.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"
#include "game/booster/BoostShowUI.h"
#include "game/goals/ArcadeTargetItem.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

REGISTER_COMPONENT(CollectUI);

namespace
{
constexpr float ButterflyRefreshDelay = 0.1f;
} // namespace

void CollectUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_CollectRect, m_ShowParent, m_GameParent, m_GameParentCanvas, m_BarPlate, m_LayoutGroup,
         m_TargetItems);
    BIND(fields, m_ShowTargetObj, m_LimitRectContent, m_LevelText, m_TapText, m_PlayBtn, m_RectImgTop,
         m_RectTargetGroup, m_LimitPropGroup, m_RectImgBottom, m_DoubleRewardPropObj, m_LimitPropObjs, m_GuideObj,
         m_GuideGrassText, m_GuideBtn, m_BoostShowUI, m_InstructionsBtn, m_AniCurve);
}

void CollectUI::OnCreate()
{
    // The goal handlers go through m_TargetList, which is empty until the first LoadLevel, so a
    // goal event that comes earlier finds no slot and does nothing.
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::ArcadeCollectGrass, this, &CollectUI::CollectGrass);
    events.RegisterEvent(EventName::ArcadeCollectTargetNum, this, &CollectUI::CollectTargetNum);
    events.RegisterEvent(EventName::ArcadeCollectFlip, this, &CollectUI::CollectFlip);
    events.RegisterEvent(EventName::ArcadeCollectFireFly, this, &CollectUI::CollectFireFly);
    events.RegisterEvent(EventName::ArcadeCollectPlanet, this, &CollectUI::CollectPlanet);
    events.RegisterEvent(EventName::ArcadeCollectIce, this, &CollectUI::CollectIce);
    events.RegisterEvent(EventName::ArcadeCollectButterfly, this, &CollectUI::CollectButterfly);
    events.RegisterEvent(EventName::PropLimitCountDownOver, this, &CollectUI::PropLimitCountDown);
    events.RegisterEvent(EventName::SetTargetShowLayer, this, &CollectUI::SetTargetShowLayer);
    events.RegisterEvent(EventName::GuideStart, this, &CollectUI::GuideStart);

    m_PlayBtn->OnClick(this, [this] { OnClickPlayBtn(); });
    m_GuideBtn->OnClick(this, [this] { OnClickGuideBtn(); });
    m_InstructionsBtn->AddListener(this, [this] { OnClickInstructionsBtn(); });
    m_BoostShowUI->Init({this, [this](PropRemainType type) { OnClickBoostBtn(type); }});
    ShowTapText(*m_TapText, LanguageKey::tap_to_start);
    if (GameManager::IsPad())
        UsePadLayout();
}

void CollectUI::LoadLevel(const ArcadeCollectHistory& history)
{
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UI);
    // Tweens and delayed calls are stopped before m_History changes, so that none of the last
    // level's run against the new one. This also cancels a start queued below if another level is
    // loaded before it fires.
    KillTweens();
    CancelInvokes();
    m_History = &history;
    m_BoostPropType = BoostPropType::None;
    m_GameParentCanvas->SetSortingOrder(BarOrder);
    m_BarPlate->SetAlpha(0);

    const bool hasGoals = !history.m_ArcadeLevel.collectTypeList.empty();
    // Without goals there is no tap to wait for, so the level counts as entered at once.
    m_HasEntered = !hasGoals;
    m_CollectRect->SetActive(hasGoals);
    // An empty list has to go through BindSlots too: that clears m_TargetList and hides the slots
    // of the last level.
    BindSlots(hasGoals ? Goals::Of(history) : std::vector<Goal>());
    if (hasGoals)
        return ShowPanel();

    // With nothing to show, the level starts by itself once the board has been loaded.
    Invoke(0, [this] {
        // UseBoost goes out before StartLevel. No panel was shown to pick a booster on, so it
        // carries the None set above.
        EventManager::Instance().TriggerEvent(EventName::UseBoost, m_BoostPropType);
        StartLevel();
    });
}

void CollectUI::BindSlots(const std::vector<Goal>& goals)
{
    m_TargetList.clear();
    for (const Ref<ArcadeTargetItem>& slot : m_TargetItems)
    {
        // The size of m_TargetList doubles as the index of the next goal. With 3 goals and 4
        // slots, the first three slots take goals 0, 1 and 2, and the fourth is hidden.
        if (m_TargetList.size() < goals.size())
        {
            slot->Show(goals[m_TargetList.size()], *m_History);
            m_TargetList.push_back(slot);
        }
        else
            slot->Hide();
    }
}

std::vector<Vec2> CollectUI::GetTargetPosList() const
{
    std::vector<Vec2> positions;
    positions.reserve(m_TargetList.size());
    for (const Ref<ArcadeTargetItem>& slot : m_TargetList)
        positions.push_back(slot->GetPos());
    return positions;
}

template <class Kind>
std::vector<ArcadeTargetItem*> CollectUI::SlotsOf(const EventInfo& info) const
{
    const AnyValue kind = info.ValueList[0];
    std::vector<ArcadeTargetItem*> slots;
    // The type is tested before As, so an event whose first value is of another type matches no
    // slot. Goals are equal only if both category and value agree: the target number 1 does not
    // match an enumerator whose value is 1.
    for (const Ref<ArcadeTargetItem>& slot : m_TargetList)
        if (kind.Is<Kind>() && slot->GetGoal() == Goal(kind.As<Kind>()))
            slots.push_back(slot);
    return slots;
}

void CollectUI::CollectGrass(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<GrassType>(info))
        slot->ShowCollect(info.ValueList[1].As<Node*>(), info.ValueList[2].As<float>());
}

void CollectUI::CollectTargetNum(const EventInfo& info)
{
    // A number that has nothing left to collect gets no further animation.
    for (ArcadeTargetItem* slot : SlotsOf<int>(info))
        if (slot->GetRemainNum() > 0)
            slot->ShowFindTargetNum(info.ValueList[1].As<Node*>(), info.ValueList[2].As<float>());
}

void CollectUI::CollectFlip(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<FlipType>(info))
        if (slot->GetRemainNum() > 0)
            slot->ShowFindFlip(info.ValueList[1].As<Node*>(), info.ValueList[2].As<float>());
}

void CollectUI::CollectFireFly(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<FireFlyType>(info))
        slot->ShowFindFireFly(info.ValueList[1].As<CellItem*>(), info.ValueList[2].As<Vec2>(),
                              info.ValueList[3].As<float>());
}

void CollectUI::CollectPlanet(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<PlanetKind>(info))
        slot->ShowFindPlanet(info.ValueList[1].As<Vec2>());
}

void CollectUI::CollectIce(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<IceType>(info))
        slot->DelayShowRemain(info.ValueList[1].As<float>());
}

void CollectUI::CollectButterfly(const EventInfo& info)
{
    for (ArcadeTargetItem* slot : SlotsOf<ButterflyType>(info))
    {
        // The list comes in two forms. With a Vec2 in second place, that position and the int
        // after it go to the slot's butterfly animation; otherwise the slot is only asked to
        // update its count after 0.1 seconds.
        if (info.ValueList[1].Is<Vec2>())
            slot->ShowFindButterfly(info.ValueList[1].As<Vec2>(), info.ValueList[2].As<int>());
        else
            slot->DelayShowRemain(ButterflyRefreshDelay);
    }
}

void CollectUI::SetTargetShowLayer(const EventInfo& info)
{
    // True lifts the bar from order 1 to 4, and false puts it back to 1. GuideStart sets the same
    // order, so the later of the two events decides.
    m_GameParentCanvas->SetSortingOrder(info.Value.As<bool>() ? RaisedOrder : BarOrder);
}

void CollectUI::GuideStart(const EventInfo& info)
{
    m_GameParentCanvas->SetSortingOrder(info.Value.As<bool>() ? GuideOrder : BarOrder);
}
