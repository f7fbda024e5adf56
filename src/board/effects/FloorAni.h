#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

class Image;

// The floor under a number, whose door closes and opens at each flip. It has a point for each take that it still needs.
class FloorAni : public PooledView
{
public:
    void Show(FlipType flipType, int flipValue);
    // One flip, which leaves `flipValue` more.
    void UpdateProgress(int flipValue);
    // Breaks it up, and hands the view back after `doneAction`.
    void PlayCollectAni(Callback<void()> doneAction);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    void ShowUI();
    void ShowParts(bool isWhole);

    Ref<Image> _imgFloor;
    Ref<Image> _imgDoor;
    Ref<Node> _pointsObj;
    std::vector<Ref<Image>> _imgPoints;
    Ref<Node> _particleObj;
    Vec2 _openSize{78, 78};
    Vec2 _closeSize{56, 22};

    int _flipValue = 0;
    Sequence _ani;
};
