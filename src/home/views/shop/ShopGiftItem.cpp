/*
 * Switches a gift's cell between ready and waiting, by the seconds that the player data reports
 * for its type. Show picks the state and starts the countdown, and the end of the countdown runs
 * Show again through Refresh. A claim in the gift dialog comes back as an event and takes the same
 * way, which puts the cell back to waiting.
 */
#include "home/views/shop/ShopGiftItem.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/time/TimeCenter.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"
#include "game/ADFreeBadge.h"

REGISTER_COMPONENT(ShopGiftItem);

void ShopGiftItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RewardType, m_WaitObj, m_TimeText, m_GiftObj);
    BIND_OPTIONAL(fields, m_RectADFree);
}

void ShopGiftItem::OnCreate()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::UpdateShopGiftReward, this, &ShopGiftItem::UpdateReward);
    events.RegisterEvent(EventName::UpdateADFreePrivilege, this, &ShopGiftItem::ShowADFreeBadge);
}

void ShopGiftItem::Show(DateTime now)
{
    // Zero counts as ready, and so does a time that has already passed.
    m_IsReady = PlayerDataModule::Instance().GetShopGiftReadySeconds(m_RewardType, now) <= 0;
    m_WaitObj->SetActive(!m_IsReady);
    m_GiftObj->SetActive(m_IsReady);
    // Show also runs whenever the shop gains focus, so a countdown from an earlier call may still
    // be going.
    m_TimeText->Stop();
    if (m_IsReady)
        return ShowADFreeBadge();

    if (m_RectADFree)
        m_RectADFree->Hide();
    // Reads the server time anew on each call. With `now` captured instead, the seconds would
    // never fall.
    const auto secondsLeft = [this] {
        return PlayerDataModule::Instance().GetShopGiftReadySeconds(m_RewardType,
                                                                    TimeCenter::Instance().GetServerNow());
    };
    m_TimeText->Run(this, secondsLeft, CountdownLabel::HoursMinutesSeconds, [this] { Refresh(); });
}

void ShopGiftItem::Refresh()
{
    Show(TimeCenter::Instance().GetServerNow());
}

void ShopGiftItem::ShowADFreeBadge()
{
    // The privilege event can arrive while the gift is still waiting, so readiness is checked here
    // too and not only in Show.
    if (m_IsReady && m_RectADFree)
        m_RectADFree->Show();
}

void ShopGiftItem::UpdateReward(const EventInfo& info)
{
    // Both gift cells hear this event. Each takes only the value that matches its own type.
    if (info.Value.Is<ShopFreeRewardType>() && info.Value.As<ShopFreeRewardType>() == m_RewardType)
        Refresh();
}
