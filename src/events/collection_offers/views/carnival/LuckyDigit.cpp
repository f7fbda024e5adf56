/*
 * Loads the picture of a digit by its name: 7 gives "carnival/digit_7", and 0 gives
 * "carnival/digit_1".
 */
#include "events/collection_offers/views/carnival/LuckyDigit.h"

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"

#include <algorithm>

Sprite LuckyDigit::SpriteOf(int digit)
{
    return Sprite::Load(Format("carnival/digit_{0}", std::clamp(digit, 1, 9)));
}

Sprite LuckyDigit::CurrentSprite()
{
    return SpriteOf(PlayerDataModule::Instance().NumberCarnivalNum());
}
