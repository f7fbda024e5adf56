/*
 * Ties one button to one prop's stock and to the game's callbacks. A tap asks the check, then
 * opens a shop or starts the use, and takes nothing itself; UseDone books the use later, so both
 * read the free use and the stock afresh. The display, the tap and the booking share FreeUse and
 * count a stock as empty by the same rule, so a change to one belongs in all three. AddListener
 * has to run before a tap can lead anywhere, as it sets the callbacks and the price.
 */
#include "app/ui/PropButton.h"

#include "app/core/EventManager.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/FuncBtnState.h"
#include "app/ui/PropFlight.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(PropButton);

namespace
{
constexpr float FlightStartScale = 0.7f;

// A prop kind without a row here never has a free use, as FreeUse looks nowhere else.
constexpr std::pair<PropType, LimitPropType> TimedKinds[] = {
    {PropType::Hammer, LimitPropType::HammerLimit},
    {PropType::Bomb, LimitPropType::BombLimit},
    {PropType::Undo, LimitPropType::UndoLimit},
    {PropType::Rocket, LimitPropType::RocketLimit},
};
} // namespace

void PropButton::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Btn, m_BtnState, m_AddObj, m_NumObj, m_CountText, m_PriceObj, m_PriceText, m_LimitObj,
         m_FlyPropPrefab, m_FlyParent, m_PropType, m_LevelType, m_IsUsePrice);
}

void PropButton::OnCreate()
{
    m_Btn->AddListener(this, [this] { OnClickPropBtn(); });
    EventManager::Instance().RegisterEvent(EventName::AddPropNumAni, this, &PropButton::AddPropNumAni);
    EventManager::Instance().RegisterEvent(EventName::UpdatePropStatus, this, &PropButton::UpdatePropNumStatus);
}

void PropButton::AddListener(const Owner* owner, PropType propType, std::function<bool()> checkCanUseAction,
                             Action usePropAction)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // The exchange stores the new kind and hands back the old one, whose subscription is dropped
    // first. Without that, a button given a second prop would still be told of the first one's
    // stock.
    player.RemoveUpdateNumEvent(std::exchange(m_PropType, propType), this);
    player.AddUpdateNumEvent(propType, this, [this] { UpdateNum(); });

    // The answer travels through the reference, as the callback itself returns nothing. An empty
    // check counts as a refusal.
    m_CheckCanUseAction = {owner, [check = std::move(checkCanUseAction)](bool& canUse) { canUse = check && check(); }};
    m_UsePropAction = {owner, std::move(usePropAction)};
    m_Price = IAPManager::GetPropPrice(propType);
    m_PriceText->SetNumber(m_Price);
    UpdateNum();
}

void PropButton::SetEnable(bool isEnabled)
{
    m_IsEnable = isEnabled;
    m_Btn->SetEnable(isEnabled);
    m_BtnState->SetState(isEnabled);
    // The plus depends on m_IsEnable, so the parts are refreshed after the flag is set.
    UpdateNum();
}

std::optional<LimitPropType> PropButton::FreeUse() const
{
    for (const auto& [prop, timed] : TimedKinds)
        if (prop == m_PropType && PlayerDataModule::Instance().IsCanUseLimit(timed))
            return timed;
    return std::nullopt;
}

bool PropButton::IsCanUseLimitProp() const
{
    return FreeUse().has_value();
}

// Shows at most one part, in the order free use, count, price, plus. A stock of 3 shows the count,
// unless a free use hides it; a stock of 0 shows the price if m_IsUsePrice is set, and otherwise
// the plus, but only while enabled.
void PropButton::UpdateNum()
{
    const int stock = PlayerDataModule::Instance().GetPropNum(m_PropType);
    const bool isFree = IsCanUseLimitProp();
    const bool isEmpty = !isFree && stock <= 0;
    m_LimitObj->SetActive(isFree);
    m_NumObj->SetActive(!isFree && !isEmpty);
    m_PriceObj->SetActive(isEmpty && m_IsUsePrice);
    m_AddObj->SetActive(isEmpty && !m_IsUsePrice && m_IsEnable);
    m_CountText->SetNumber(stock);
}

void PropButton::OnClickPropBtn()
{
    // Starts as false, so a callback that no longer runs because its owner is gone also stops the
    // tap.
    bool canUse = false;
    m_CheckCanUseAction(canUse);
    if (!canUse)
        return;
    Zorvane::AnalyticsManager::SendEvent(Format("ClickProp_{0}", m_PropType));

    const PlayerDataModule& player = PlayerDataModule::Instance();
    const std::optional<LimitPropType> freeUse = FreeUse();
    const bool isEmpty = !freeUse && player.GetPropNum(m_PropType) <= 0;
    if (isEmpty && !m_IsUsePrice)
        UIManager::Instance().ShowUI(UIPath::CoinShopDialog, {m_PropType});
    else if (isEmpty && !player.CheckIsEnough(m_PropType, 1))
        UIManager::Instance().ShowUI(UIPath::ShopPanel, {true});
    else
    {
        Zorvane::AnalyticsManager::SendEvent(
            Format("SelectProp_{0}", freeUse ? EnumName(*freeUse) : EnumName(m_PropType)));
        m_UsePropAction();
    }
}

void PropButton::UseDone(bool isUse)
{
    if (!isUse)
        return;
    PlayerDataModule& player = PlayerDataModule::Instance();
    const std::string place = EnumName(m_LevelType);
    // A free use goes before the stock and the coins: it returns ahead of the lines that would
    // take either.
    if (const std::optional<LimitPropType> freeUse = FreeUse())
    {
        player.UseProp(*freeUse, ResourceType::Spend, place);
        return;
    }
    if (player.GetPropNum(m_PropType) <= 0)
    {
        // Checked again here, as the stock may have changed since the tap.
        if (!m_IsUsePrice || !player.CheckIsEnough(m_PropType, 1))
            return;
        // Buys one prop for m_Price coins and lets the common line below use it up, so the stock
        // goes from 0 to 1 and back to 0.
        player.UseProp(PropType::Coin, ResourceType::Spend, place, m_Price);
        player.AddProp(m_PropType, 1, ResourceType::Coin, AnalyticPropCart::PropBtn, false);
    }
    player.UseProp(m_PropType, ResourceType::Spend, place);
    Zorvane::AnalyticsManager::SendEvent(Format("UseProp_{0}", m_PropType));
}

// Each button hears this event, so it picks out flights of its own kind that don't go to the
// store. The count is refreshed when the last copy lands.
void PropButton::AddPropNumAni(const EventInfo& info)
{
    const std::optional<PropFlight> flight = PropFlight::From(info.ValueList);
    if (flight && flight->m_Kind == m_PropType && !flight->m_IsToStore)
        Invoke(flight->Play(*m_FlyPropPrefab, *m_FlyParent, FlightStartScale), [this] { UpdateNum(); });
}

void PropButton::UpdatePropNumStatus()
{
    UpdateNum();
}

Sequence PropButton::GetGuideAni(Callback<void()> onComplete)
{
    return m_BtnState->GetGuideAni(std::move(onComplete));
}

void PropButton::StopGuideAni()
{
    m_BtnState->StopGuideAni();
}
