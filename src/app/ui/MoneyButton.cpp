/*
 * Shows the coin balance and animates what is added to it. Events registered in OnCreate refresh
 * the number, fly in coins or props, and switch the node on or off. Coins fly first, and
 * CollectCoins then raises the refresh event that makes MoneyChange count up. The number comes
 * from PlayerDataModule and the flight adds nothing to it, so the balance must hold the new sum by
 * the time of the refresh.
 */
#include "app/ui/MoneyButton.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/core/ExtensionMethodDOTween.h"
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

#include <algorithm>

REGISTER_COMPONENT(MoneyButton);

namespace
{
// A rise up to this is shown at once.
constexpr int LargestJump = 20;
constexpr float CountUpSeconds = 1;

constexpr int CoinsInFlight = 8;
constexpr float CoinStartScale = 1.3f;
constexpr float CoinGapSeconds = 0.05f;
constexpr float ScatterRange = 220;
constexpr float ScatterSeconds = 0.4f;
constexpr float HomingSeconds = 0.3f;
constexpr float CountUpDelaySeconds = 0.5f;
constexpr float CallbackDelaySeconds = 0.3f;
constexpr float LandingPulseScale = 1.2f;
constexpr float LandingPulseSeconds = 0.15f;
constexpr float PropStartScale = 0.8f;
} // namespace

void MoneyButton::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, CoinText, ShoppingButton, m_CoinCollectParent, m_CoinIcon, m_CoinObj, m_PropObjs);
}

void MoneyButton::OnCreate()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM, this, &MoneyButton::MoneyChange);
    events.RegisterEvent(EventName::UI_EVENT_COIN_ANIMATION, this, &MoneyButton::AddCoinAnimation);
    events.RegisterEvent(EventName::AddPropNumAni, this, &MoneyButton::AddPropNumAni);
    events.RegisterEvent(EventName::UI_EVENT_SHOP_STATE, this, &MoneyButton::RefreshShopState);
    events.RegisterEvent(EventName::UI_DATA_SYNC, this, &MoneyButton::RefreshMoneyNum);
}

void MoneyButton::OnEnable()
{
    RefreshMoneyNum();
    RecycleCoins();
}

void MoneyButton::OnFirstFrame()
{
    RefreshMoneyNum();
}

void MoneyButton::AddListener(const Owner* owner, Action shoppingCartButtonClick)
{
    ShoppingButton->AddListener(owner, std::move(shoppingCartButtonClick));
}

void MoneyButton::SetShoppingButtonEnable(bool isEnabled)
{
    ShoppingButton->SetEnable(isEnabled);
}

// A balance below zero, which only a damaged store holds, shows as none.
std::string MoneyButton::GetMoneyStr(int coins)
{
    return Strings::ToString(std::max(0, coins));
}

void MoneyButton::RefreshMoneyNum()
{
    // A running count-up would write over the text on its next step.
    m_CountUp.Kill();
    CoinText->SetText(GetMoneyStr(PlayerDataModule::Instance().CoinNum()));
}

void MoneyButton::MoneyChange()
{
    const int coins = PlayerDataModule::Instance().CoinNum();
    // The count starts from the text on screen, so one that was cut short goes on from where it
    // stood. If the text is no number, the balance stands in and the rise is 0.
    const int shown = Strings::ParseInt(CoinText->GetText()).value_or(coins);
    // Taken as double, so that the difference of two int values cannot overflow.
    const double rise = static_cast<double>(coins) - shown;
    // A loss is a negative rise and also shows at once. From 100, a balance of 120 jumps, while
    // 300 counts up and shows 200 at progress 0.5.
    if (rise <= LargestJump)
    {
        RefreshMoneyNum();
        return;
    }
    m_CountUp.Kill();
    // The end reads the balance again, which covers a change made during the count.
    m_CountUp = TweenValue(0, 1, CountUpSeconds, [=, this](float progress) {
                    CoinText->SetText(GetMoneyStr(static_cast<int>(std::floor(shown + rise * progress))));
                }).Then([this] { RefreshMoneyNum(); });
}

void MoneyButton::RefreshShopState(const EventInfo& info)
{
    if (info.Value.Is<bool>())
        SetActive(info.Value.As<bool>());
}

void MoneyButton::AddCoinAnimation(EventInfo& info)
{
    // An event without a position starts the coins at the world origin.
    if (!info.Value.HasValue())
        info.Value = Vec2{};
    if (info.Value.Is<Vec2>())
        StartCoinAnimationUpDialog(info.Value.As<Vec2>(), CoinsInFlight, CountUpDelaySeconds);
}

void MoneyButton::StartCoinAnimationUpDialog(Vec2 startPosition, int number, float callbackDelayTime,
                                             Callback<void()> completeCallback)
{
    if (!IsActive())
    {
        RefreshMoneyNum();
        return;
    }
    AudioManager::Instance().PlayAudioEffect("coin_collect_start");
    std::vector<Ref<Node>> coins;
    for (int i = 0; i < number; ++i)
    {
        Node& coin = Clone(*m_CoinObj, m_CoinCollectParent);
        coin.SetWorldPosition(startPosition);
        coin.SetScale(CoinStartScale);
        coin.SetActive(true);
        coins.emplace_back(coin);
    }
    StartRoutine(CollectCoins(std::move(coins), callbackDelayTime, std::move(completeCallback)));
}

Routine MoneyButton::CollectCoins(std::vector<Ref<Node>> coins, float callbackDelayTime,
                                  Callback<void()> completeCallback)
{
    // With 8 coins and a delay of 0.5 s, the last coin leaves at about 0.4 s, the refresh follows
    // at 0.9 s and the callback at 1.2 s. A flight takes 0.4 + 0.3 = 0.7 s, so the number starts
    // to rise while coins are still landing, and the last lands at 1.1 s, just before the
    // callback.
    for (const Ref<Node>& coin : coins)
    {
        co_await Wait(CoinGapSeconds);
        FlyCoin(*coin);
    }
    co_await Wait(callbackDelayTime);
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    co_await Wait(CallbackDelaySeconds);
    completeCallback();
}

void MoneyButton::FlyCoin(Node& coin)
{
    const Vec2 scatter{Random::Range(-ScatterRange, ScatterRange), Random::Range(-ScatterRange, ScatterRange)};
    // The second leg curves from this point to the anchored origin. From (90, 60) its control
    // points are (90, 40) and (30, 0).
    const Vec2 turn = coin.AnchoredPosition() + scatter;
    coin.Animate()
        .Append(coin.MoveTo(turn, ScatterSeconds))
        .Append(ExtensionMethodDOTween::DOAnchorBezierPath(&coin, turn, {turn.x, 2 * turn.y / 3}, {turn.x / 3, 0}, {},
                                                           HomingSeconds))
        .Join(coin.ScaleTo(1, HomingSeconds))
        .Then([this, &coin] {
            AudioManager::Instance().PlayAudioEffect("coin_collect");
            coin.DestroyNode();
            // Coins leave 0.05 s apart and a pulse lasts 0.15 s, so the pulse before is often
            // still running and would fight this one over the scale.
            m_CoinIcon->KillTweens();
            m_CoinIcon->SetScale(LandingPulseScale);
            m_CoinIcon->ScaleTo(1, LandingPulseSeconds);
        });
}

void MoneyButton::AddPropNumAni(const EventInfo& info)
{
    const std::optional<PropFlight> flight = PropFlight::From(info.ValueList);
    if (!flight)
        return;
    // In a level, every prop but the booster has a button of its own to fly to.
    const bool comesHere = flight->m_IsToStore || flight->m_Kind == PropType::Boost ||
                           SceneController::Instance().CurrentScene() == GameScene::Home;
    // Hammer gives 0. A kind before it wraps round to a huge unsigned value, which the size check
    // turns away.
    const size_t index = static_cast<size_t>(flight->m_Kind) - static_cast<size_t>(PropType::Hammer);
    if (comesHere && index < m_PropObjs.size())
        flight->Play(*m_PropObjs[index], *m_CoinCollectParent, PropStartScale);
}

void MoneyButton::RecycleCoins()
{
    ExtensionMethod::ClearTransformChild(m_CoinCollectParent);
}
