/*
 * Shows one photo with its tick. A tap does not set the tick directly: it triggers
 * SelectPhotoItem, and ItemCheck, which listens to that event in every created item, sets or
 * clears the tick by comparing ids.
 */
#include "events/streak_pass_rush/views/profile/PlayerPhotoItem.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "events/common/AssetManager.h"

REGISTER_COMPONENT(PlayerPhotoItem);

void PlayerPhotoItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, ItemButton, ItemPhoto, objCheck);
}

void PlayerPhotoItem::OnCreate()
{
    // ItemId is read at the tap, so the listener stays right after Show has given this view
    // another photo.
    ItemButton->AddListener(this,
                            [this] { EventManager::Instance().TriggerEvent(EventName::SelectPhotoItem, ItemId); });
    EventManager::Instance().RegisterEvent(EventName::SelectPhotoItem, this, &PlayerPhotoItem::ItemCheck);
}

void PlayerPhotoItem::ItemCheck(const EventInfo& info)
{
    objCheck->SetActive(info.Value.As<std::string>() == ItemId);
}

void PlayerPhotoItem::Show(const std::string& id, bool isSelected)
{
    ItemId = id;
    ItemPhoto->SetSprite(AssetManager::Instance().GetPlayerPhotoSprite(id));
    objCheck->SetActive(isSelected);
    SetActive(true);
}
