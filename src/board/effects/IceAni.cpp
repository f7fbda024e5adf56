/*
 * Shows the cover of a cell and breaks it ply by ply. Show sets the state and the picture
 * together, whereas PlayFindAni changes the state at once and lets the picture follow after a
 * delay, when ShowIceUI reads the members again. When the last ply goes, Hide clears the layer
 * after the particles have lingered.
 */
#include "board/effects/IceAni.h"

#include "app/core/EventManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(IceAni);

namespace
{
constexpr Vec2 CellSize{112, 112};
// Leaves hang over the cell's edge.
constexpr Vec2 BoxSize{130, 130};
constexpr float DegreesPerDirection = 45;
constexpr float NeedleOffset = 225;
constexpr float FreezeSeconds = 2;
// For the last particles.
constexpr float LingerSeconds = 1;

// A frog has a view of its own, and so no place among the particles.
size_t ParticleIndexOf(IceType iceType)
{
    // Kinds after Frog lose 2 and the others 1, so the kinds on either side of Frog get
    // neighbouring entries.
    return static_cast<size_t>(iceType) - (iceType > IceType::Frog ? 2 : 1);
}
} // namespace

void IceAni::Bind(Fields& fields)
{
    CellLayerAni::Bind(fields);
    BIND(fields, m_IceImage, m_PointImg, m_IceSprites, m_LeafSprites, m_LotusSprites, m_DirectionSprites, m_BoxSprites);
}

void IceAni::Show(IceType iceType, int icePly, int direction)
{
    Hide();
    m_IceType = iceType;
    m_IcePly = icePly;
    m_direction = direction;
    SetActive(true);
    ShowIceUI(iceType, icePly);
}

void IceAni::ShowIceUI(IceType iceType, int icePly)
{
    const bool isShown = icePly >= 1 && icePly <= MaxPlies;
    m_IceImage->SetActive(isShown);
    m_PointImg->SetActive(isShown && iceType == IceType::DirectionIce);
    if (!isShown)
        return;
    m_IceImage->SetSize(iceType == IceType::LeafY ? BoxSize : CellSize);
    m_IceImage->SetSprite(SpriteOf(iceType, icePly));
    m_IceImage->SetAlpha(1);
    // A direction of 5 gives 5 * 45 - 225 = 0, the needle's rest, and 6 gives 45 degrees.
    m_PointImg->SetRotation(m_direction * DegreesPerDirection - NeedleOffset);
}

Sprite IceAni::SpriteOf(IceType iceType, int icePly) const
{
    const auto byPlies = [icePly](const std::vector<Sprite>& sprites) {
        // With 3 sprites, 5 plies pick min(5, 3) - 1 = 2, the last one. A count of 0 would wrap
        // round, which ShowIceUI prevents by returning before it asks for a sprite.
        return sprites.at(std::min<size_t>(icePly, sprites.size()) - 1);
    };
    switch (iceType)
    {
    case IceType::Leaf: return byPlies(m_LeafSprites);
    case IceType::Lotus: return byPlies(m_LotusSprites);
    case IceType::LeafY: return Random::Pick(m_BoxSprites);
    case IceType::DirectionIce: return byPlies(m_DirectionSprites);
    default: return byPlies(m_IceSprites);
    }
}

void IceAni::CreateIceAni(IceType iceType, int icePly, float delayTime)
{
    if (m_IceType != IceType::None)
        return;
    Show(iceType, icePly, 0);
    // Show has just made the image opaque, so it is made transparent again for the fade to start
    // from nothing.
    m_IceImage->SetColor(HideColor);
    InitAni()
        .Wait(delayTime)
        .Call([this] { PlayParticle(m_AppearParticle); })
        .Append(m_IceImage->FadeTo(1, FreezeSeconds));
}

bool IceAni::PlayFindAni(bool isClear, float delayTime)
{
    // Nothing is left to break, so the answer is that the ice is gone, with no particles and no
    // event.
    if (m_IcePly <= 0 || m_IceType == IceType::None)
        return true;

    // The kind is kept for the particles and the event, because m_IceType is cleared below with
    // the last ply.
    const IceType broken = m_IceType;
    m_IcePly = isClear ? 0 : m_IcePly - 1;
    const bool isGone = m_IcePly == 0;
    if (isGone)
        m_IceType = IceType::None;

    const Sequence ani = InitAni().Wait(delayTime).Call([this, broken] {
        PlayParticle(m_FindParticles.at(ParticleIndexOf(broken)));
        ShowIceUI(m_IceType, m_IcePly);
    });
    if (isGone)
        ani.Wait(LingerSeconds).Then([this] { Hide(); });

    const bool isGoal = broken == IceType::LeafY || broken == IceType::DirectionIce;
    // The event goes out at once and carries the delay, so that listeners can match the break on
    // screen.
    if (isGone && isGoal && !isClear)
        EventManager::Instance().TriggerEvent(EventName::ArcadeCollectIce, {broken, delayTime});
    return isGone;
}

void IceAni::Hide()
{
    m_IceType = IceType::None;
    m_IcePly = 0;
    HideLayer();
}
