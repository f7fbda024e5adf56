/*
 * Indexes the avatars of its layout by three-digit ids, so index 0 is found under "001"; Init()
 * has to run before lookups, which otherwise all fall back to the first avatar.
 */
#include "events/common/PlayerPhotoAsset.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PlayerPhotoAsset);

std::string PlayerPhotoAsset::IdOf(int index)
{
    return Format("{0:D3}", index + 1);
}

void PlayerPhotoAsset::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, PlayerPhotoList);
}

void PlayerPhotoAsset::Init()
{
    for (int i = 0; i < std::ssize(PlayerPhotoList); ++i)
        PlayerPhotoDic[IdOf(i)] = PlayerPhotoList[i];
}

Sprite PlayerPhotoAsset::GetPlayerPhoto(std::string_view id) const
{
    if (const auto found = PlayerPhotoDic.find(id); found != PlayerPhotoDic.end())
        return found->second;
    // An empty list has no front, so it yields an empty sprite.
    return PlayerPhotoList.empty() ? Sprite() : PlayerPhotoList.front();
}
