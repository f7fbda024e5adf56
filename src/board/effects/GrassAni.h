#pragma once

#include "board/effects/CellLayerAni.h"
#include "engine/render/Sprite.h"
#include "puzzle/model/CellKinds.h"

class Image;
class Rig;

// What lies under a cell's number: grass, a seam of gems, a pond, or a frog's pond with the steps that it stays open.
class GrassAni : public CellLayerAni
{
public:
    // The plies and the steps are those of a frog.
    void Show(GrassType grassType, int icePly, int iceExtra);
    // A tuft jumps over from `startRect`, or else from `startPos`. `doneAction` runs as it lands.
    void CreateGrassAni(GrassType grassType, Node* startRect, Vec2 startPos, float delayTime,
                        Callback<void()> doneAction);
    // It has been collected.
    void PlayFindAni(float delayTime);
    void PlayFrogStepAni(int icePly, int iceExtra);
    void Hide();

    GrassType Type() const { return m_GrassType; }

protected:
    void Bind(Fields& fields) override;

private:
    void RefreshFrogStatus(int icePly, int iceExtra);
    void PlayFrogLoopAni();
    // From two steps, and from two down to one.
    void PlayFrogStartAni();
    void PlayFrogChangeAni();

    Ref<Image> m_GrassImage;
    // By kind, from Grass on.
    std::vector<Sprite> m_GrassSprites;
    Ref<Node> m_FlyGrassRect;
    Ref<Rig> m_FrogStepAni;

    GrassType m_GrassType = GrassType::None;
    int m_IceExtra = 0;
};
