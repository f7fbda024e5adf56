#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"
#include "game/booster/PropRemainType.h"
#include "game/goals/Goal.h"

class ArcadeCollectHistory;
class ArcadeTargetItem;
class BoostShowUI;
class Button;
class ButtonTouchEffect;
struct EventInfo;
class HorizontalLayout;
class LimitPropObj;
class Text;

// A level's goals: first on the start panel, where a tap raises UseBoost and sends them flying into the bar above the
// board, and then, from ArcadeStart on, in that bar.
class CollectUI : public Component
{
public:
    // Shows the start panel for a new or restored level. Whatever the last level still had under way is dropped.
    void LoadLevel(const ArcadeCollectHistory& history);
    // The world position of each slot, from left to right.
    std::vector<Vec2> GetTargetPosList() const;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // The bar's sorting orders: above the board, above the start panel or an aim's mask, and above a guide.
    static constexpr int BarOrder = 1;
    static constexpr int RaisedOrder = 4;
    static constexpr int GuideOrder = 6;

    // ---- The bar

    // Goals beyond the last slot are not shown.
    void BindSlots(const std::vector<Goal>& goals);
    // The slots of the goal kind that the event's list begins with.
    template <class Kind>
    std::vector<ArcadeTargetItem*> SlotsOf(const EventInfo& info) const;
    void CollectGrass(const EventInfo& info);
    void CollectTargetNum(const EventInfo& info);
    void CollectFlip(const EventInfo& info);
    void CollectFireFly(const EventInfo& info);
    void CollectPlanet(const EventInfo& info);
    void CollectIce(const EventInfo& info);
    void CollectButterfly(const EventInfo& info);
    void SetTargetShowLayer(const EventInfo& info);
    void GuideStart(const EventInfo& info);

    // ---- The start panel

    void UsePadLayout();
    void ShowPanel();
    void ShowLimitProps();
    // Folds the strip of time-limited props once their countdowns are over.
    void PropLimitCountDown();
    void SetContentAnchor(float y);
    bool IsGrassGuide() const;
    void PlayIntro();
    void PlayTapAni();
    void KillTapAni();
    void OnClickPlayBtn();
    void OnClickBoostBtn(PropRemainType type);
    void OnClickGuideBtn();
    void OnClickInstructionsBtn();
    // Sets m_BoostPropType, and gives the analytics event that tells how.
    std::string_view ChooseBooster(PropRemainType type);
    void PlayEnterAni(PropRemainType type);
    void FlyIntoBar();
    void StartLevel();

    Ref<Node> m_CollectRect;
    Ref<Node> m_ShowParent;
    Ref<Node> m_GameParent;
    Ref<Node> m_GameParentCanvas;
    Ref<Node> m_BarPlate;
    Ref<HorizontalLayout> m_LayoutGroup;
    std::vector<Ref<ArcadeTargetItem>> m_TargetItems;

    Ref<Node> m_ShowTargetObj;
    Ref<Node> m_LimitRectContent;
    Ref<Text> m_LevelText;
    Ref<Text> m_TapText;
    Ref<Button> m_PlayBtn;
    Ref<Node> m_RectImgTop;
    Ref<Node> m_RectTargetGroup;
    Ref<Node> m_LimitPropGroup;
    Ref<Node> m_RectImgBottom;
    Ref<LimitPropObj> m_DoubleRewardPropObj;
    // Bomb, hammer, undo and rocket.
    std::vector<Ref<LimitPropObj>> m_LimitPropObjs;
    Ref<Node> m_GuideObj;
    Ref<Text> m_GuideGrassText;
    Ref<Button> m_GuideBtn;
    Ref<BoostShowUI> m_BoostShowUI;
    Ref<ButtonTouchEffect> m_InstructionsBtn;
    Curve m_AniCurve;

    Ref<const ArcadeCollectHistory> m_History;
    // The slots in use.
    std::vector<Ref<ArcadeTargetItem>> m_TargetList;
    BoostPropType m_BoostPropType = BoostPropType::None;
    bool m_HasBoost = false;
    // From the tap until the next level.
    bool m_HasEntered = false;
    Tween m_TapSequence;
};
