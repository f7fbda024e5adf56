#pragma once

#include "board/effects/CellLayerAni.h"
#include "engine/render/Sprite.h"
#include "puzzle/model/CellKinds.h"

class Image;

// What covers a cell's number and breaks ply by ply: ice, a mine wall, a lotus, leaves, or a compass with its needle.
class IceAni : public CellLayerAni
{
public:
    static constexpr int MaxPlies = 5;
    // New ice starts from this.
    static constexpr Color HideColor{1, 1, 1, 0};

    // `direction` is the Direction8 of direction ice.
    void Show(IceType iceType, int icePly, int direction);
    // New ice grows, unless there is some.
    void CreateIceAni(IceType iceType, int icePly, float delayTime);
    // Breaks one ply or, with `isClear`, all of them without counting towards a goal. True when the ice is gone.
    bool PlayFindAni(bool isClear, float delayTime);
    void Hide();

    // These are ahead of the picture while a break waits.
    IceType Type() const { return m_IceType; }
    int IcePly() const { return m_IcePly; }

protected:
    void Bind(Fields& fields) override;

private:
    void ShowIceUI(IceType iceType, int icePly);
    Sprite SpriteOf(IceType iceType, int icePly) const;

    Ref<Image> m_IceImage;
    // It points left at rest.
    Ref<Node> m_PointImg;
    // By plies; the last one also stands for more.
    std::vector<Sprite> m_IceSprites;
    std::vector<Sprite> m_LeafSprites;
    std::vector<Sprite> m_LotusSprites;
    std::vector<Sprite> m_DirectionSprites;
    // Any of them, for variety.
    std::vector<Sprite> m_BoxSprites;

    IceType m_IceType = IceType::None;
    int m_IcePly = 0;
    int m_direction = 0;
};
