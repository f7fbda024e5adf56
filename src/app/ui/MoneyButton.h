#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Text;
struct EventInfo;

// The coin counter with its way into the shop. It counts up, and takes in the coins and props that fly to it.
class MoneyButton : public Component
{
public:
    void AddListener(const Owner* owner, Action shoppingCartButtonClick);
    void SetShoppingButtonEnable(bool isEnabled);
    // Where everything lands.
    Node& CoinCollectParent() const { return *m_CoinCollectParent; }
    static std::string GetMoneyStr(int coins);

    // Flies coins in from a world position, counts up `callbackDelayTime` after the last has left, and calls back
    // shortly after. A hidden counter only takes the new count.
    void StartCoinAnimationUpDialog(Vec2 startPosition, int number, float callbackDelayTime,
                                    Callback<void()> completeCallback = {});

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void RefreshMoneyNum();
    void MoneyChange();
    void RefreshShopState(const EventInfo& info);
    void AddCoinAnimation(EventInfo& info);
    void AddPropNumAni(const EventInfo& info);
    Routine CollectCoins(std::vector<Ref<Node>> coins, float callbackDelayTime, Callback<void()> completeCallback);
    void FlyCoin(Node& coin);
    void RecycleCoins();

    Ref<Text> CoinText;
    Ref<ButtonTouchEffect> ShoppingButton;
    Ref<Node> m_CoinCollectParent;
    // The counter's own coin, which answers each one that lands.
    Ref<Node> m_CoinIcon;
    Ref<Node> m_CoinObj;
    // In the order of PropType, from Hammer on.
    std::vector<Ref<Node>> m_PropObjs;
    Tween m_CountUp;
};
