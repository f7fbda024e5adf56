#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

// The fire fly that sits on a number, with the count of pairs until it moves on.
class FireFlyAni : public PooledView
{
public:
    void Show(FireFlyType fireFlyType, bool isAni, bool isGuide);
    void UpdateFireFlyCell(FireFlyType fireFlyType, Vec2 startPos, bool isFind, bool isGuide);
    void SetIsGuide(bool isGuide);
    void PlayCantMove();
    Vec2 GetPosition() const;
    void Recycle() override;
};
