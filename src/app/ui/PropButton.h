#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class FuncBtnState;
class Text;
struct EventInfo;

// One of the prop buttons under the board. It shows the stock, a free use, a price or a plus, decides what a tap does,
// and books the use once the game reports it.
class PropButton : public Component
{
public:
    // A tap does nothing unless `checkCanUseAction` agrees. Both end with `owner`.
    void AddListener(const Owner* owner, PropType propType, std::function<bool()> checkCanUseAction,
                     Action usePropAction);
    void SetEnable(bool isEnabled);
    // The place under which uses are reported.
    void SetLevelType(LevelType levelType) { m_LevelType = levelType; }

    // With `isUse`, takes the free use, or one prop, or its price.
    void UseDone(bool isUse);
    void UpdateNum();
    bool IsCanUseLimitProp() const;

    Sequence GetGuideAni(Callback<void()> onComplete = {});
    void StopGuideAni();
    // Uses are booked when they happen, so none is ever left to catch up on.
    void UseDelayProp() {}

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    std::optional<LimitPropType> FreeUse() const;
    void OnClickPropBtn();
    void AddPropNumAni(const EventInfo& info);
    // UpdatePropStatus: the stocks may have changed under the button.
    void UpdatePropNumStatus();

    Ref<ButtonTouchEffect> m_Btn;
    Ref<FuncBtnState> m_BtnState;
    Ref<Node> m_AddObj;
    Ref<Node> m_NumObj;
    Ref<Text> m_CountText;
    Ref<Node> m_PriceObj;
    Ref<Text> m_PriceText;
    Ref<Node> m_LimitObj;
    Ref<Node> m_FlyPropPrefab;
    Ref<Node> m_FlyParent;
    PropType m_PropType = PropType::Hammer;
    LevelType m_LevelType = LevelType::Collect;
    // Whether an empty stock is sold for coins on the spot.
    bool m_IsUsePrice = false;

    Callback<void(bool& canUse)> m_CheckCanUseAction;
    Callback<void()> m_UsePropAction;
    int m_Price = 0;
    bool m_IsEnable = true;
};
