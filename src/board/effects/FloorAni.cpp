/*
 * Draws a floor tile with a door and a set of points, and swaps them for particles when it is
 * collected. Show sets the resting look, UpdateProgress replays the door and redraws the points,
 * and PlayCollectAni ends in Recycle, which hands the view to ArcadeAssetManager.
 */
#include "board/effects/FloorAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FloorAni);

namespace
{
constexpr float DoorSeconds = 0.3f;
constexpr float CollectSeconds = 1;
} // namespace

void FloorAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, _imgFloor, _imgDoor, _pointsObj, _imgPoints, _particleObj, _openSize, _closeSize);
}

// There is only one kind of floor to draw.
void FloorAni::Show(FlipType, int flipValue)
{
    _flipValue = flipValue;
    _imgDoor->SetSize(_openSize);
    ShowParts(true);
    ShowUI();
}

void FloorAni::ShowParts(bool isWhole)
{
    _imgFloor->SetActive(isWhole);
    _imgDoor->SetActive(isWhole);
    _pointsObj->SetActive(isWhole);
    _particleObj->SetActive(!isWhole);
}

void FloorAni::ShowUI()
{
    // Point 0 is lit even at a value of 0, so a value of 2 lights points 0, 1 and 2.
    for (int point = 0; point < std::ssize(_imgPoints); ++point)
        _imgPoints[point]->SetActive(point <= _flipValue);
}

void FloorAni::UpdateProgress(int flipValue)
{
    _flipValue = flipValue;
    _ani.Kill();
    // A killed flip can leave the door half shut, so the next one starts from the open size.
    _imgDoor->SetSize(_openSize);
    _ani = Animate().Append(_imgDoor->SizeTo(_closeSize, DoorSeconds)).Append(_imgDoor->SizeTo(_openSize, DoorSeconds));
    ShowUI();
}

void FloorAni::PlayCollectAni(Callback<void()> doneAction)
{
    ShowParts(false);
    Invoke(CollectSeconds, [this, doneAction = std::move(doneAction)] {
        doneAction();
        Recycle();
    });
}

void FloorAni::Recycle()
{
    _particleObj->SetActive(false);
    ArcadeAssetManager::Instance().RecycleFloorAni(this);
}
