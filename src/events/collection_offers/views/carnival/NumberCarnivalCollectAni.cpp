#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NumberCarnivalCollectAni);

namespace
{
constexpr float DropSeconds = 1.1f;
} // namespace

void NumberCarnivalCollectAni::OnPlayCollectNumberAni(Vec2 /*endPosition*/, bool /*doubleReward*/,
                                                      Callback<void()> callback)
{
    Invoke(DropSeconds, [callback] { callback(); });
}
