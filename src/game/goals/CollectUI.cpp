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
    RegisterGoalEvents();
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::PropLimitCountDownOver, this, &CollectUI::CollapseLimitProps);
    events.RegisterEvent(EventName::SetTargetShowLayer, this, [this](const EventInfo& info) {
        m_GameParentCanvas->SetSortingOrder(info.Value.As<bool>() ? RaisedOrder : BarOrder);
    });
    events.RegisterEvent(EventName::GuideStart, this, [this](const EventInfo& info) {
        m_GameParentCanvas->SetSortingOrder(info.Value.As<bool>() ? GuideOrder : BarOrder);
    });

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
    KillTweens();
    CancelInvokes();
    m_History = &history;
    m_BoostPropType = BoostPropType::None;
    m_GameParentCanvas->SetSortingOrder(BarOrder);
    m_BarPlate->SetAlpha(0);

    const bool hasGoals = !history.m_ArcadeLevel.collectTypeList.empty();
    m_HasEntered = !hasGoals;
    m_CollectRect->SetActive(hasGoals);
    BindSlots(hasGoals ? Goals::Of(history) : std::vector<Goal>());
    if (hasGoals)
        return ShowPanel();

    // With nothing to show, the level starts by itself once the board has been loaded.
    Invoke(0, [this] {
        EventManager::Instance().TriggerEvent(EventName::UseBoost, m_BoostPropType);
        StartLevel();
    });
}

void CollectUI::BindSlots(const std::vector<Goal>& goals)
{
    m_TargetList.clear();
    for (const Ref<ArcadeTargetItem>& slot : m_TargetItems)
    {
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
    for (const Ref<ArcadeTargetItem>& slot : m_TargetList)
        positions.push_back(slot->GetPos());
    return positions;
}

// The list of a goal event begins with the kind that was collected.
template <class Kind>
void CollectUI::OnGoalEvent(std::string_view name, void (*collect)(ArcadeTargetItem&, const AnyList&))
{
    EventManager::Instance().RegisterEvent(name, this, [this, collect](const EventInfo& info) {
        const AnyValue kind = info.ValueList[0];
        for (const Ref<ArcadeTargetItem>& slot : m_TargetList)
            if (kind.Is<Kind>() && slot->GetGoal() == Goal(kind.As<Kind>()))
                collect(*slot, info.ValueList);
    });
}

void CollectUI::RegisterGoalEvents()
{
    OnGoalEvent<GrassType>(EventName::ArcadeCollectGrass, [](ArcadeTargetItem& slot, const AnyList& values) {
        slot.ShowCollect(values[1].As<Node*>(), values[2].As<float>());
    });
    OnGoalEvent<int>(EventName::ArcadeCollectTargetNum, [](ArcadeTargetItem& slot, const AnyList& values) {
        if (slot.GetRemainNum() > 0)
            slot.ShowFindTargetNum(values[1].As<Node*>(), values[2].As<float>());
    });
    OnGoalEvent<FlipType>(EventName::ArcadeCollectFlip, [](ArcadeTargetItem& slot, const AnyList& values) {
        if (slot.GetRemainNum() > 0)
            slot.ShowFindFlip(values[1].As<Node*>(), values[2].As<float>());
    });
    OnGoalEvent<FireFlyType>(EventName::ArcadeCollectFireFly, [](ArcadeTargetItem& slot, const AnyList& values) {
        slot.ShowFindFireFly(values[1].As<CellItem*>(), values[2].As<Vec2>(), values[3].As<float>());
    });
    OnGoalEvent<PlanetKind>(EventName::ArcadeCollectPlanet, [](ArcadeTargetItem& slot, const AnyList& values) {
        slot.ShowFindPlanet(values[1].As<Vec2>());
    });
    OnGoalEvent<IceType>(EventName::ArcadeCollectIce, [](ArcadeTargetItem& slot, const AnyList& values) {
        slot.DelayShowRemain(values[1].As<float>());
    });
    OnGoalEvent<ButterflyType>(EventName::ArcadeCollectButterfly, [](ArcadeTargetItem& slot, const AnyList& values) {
        if (values[1].Is<Vec2>())
            slot.ShowFindButterfly(values[1].As<Vec2>(), values[2].As<int>());
        else
            slot.DelayShowRemain(ButterflyRefreshDelay);
    });
}
