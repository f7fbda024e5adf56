#pragma once

#include "board/CellCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "puzzle/model/CellKinds.h"

class AirplaneAni;
class CellItemHandler;
class ElimCrossAni;
class FireFlyAni;
class FloorAni;
class FrogHeartAni;
class GrassAni;
class IceAni;
class Image;
class LetterBoxAni;
class ObstacleBreakAni;
class Particles;
class PlanetAni;
class Rig;
class ScrollView;
class StoneAni;
class Text;
class WeakSlimeAni;
class WebAni;
struct ElimCrossData;
struct HammerData;

// The view of one cell (Prefab/Board/CellItem): its number, its marks and a layer for each obstacle or prop on it.
// It draws what its CellData says when it is shown, and after that changes only when it is told to. Of the model it
// changes nothing but the reward marks. Times are in seconds, positions in world units.
class CellItem : public Component
{
public:
    // The bits of SetGuideCell's `showMark`.
    static constexpr int HintMark = 1 << 0;
    static constexpr int RightArrowMark = 1 << 1;
    static constexpr int LeftArrowMark = 1 << 2;

    // The colour of a taken number.
    static constexpr Color m_PairColor{163 / 255.0f, 227 / 255.0f, 106 / 255.0f, 0.2f};

    // ---- Binding

    void Init(int column);
    // Rockets fly in `highAniParent`. Both may be null on a board that neither scrolls nor has props.
    void Init(ScrollView* scrollRect, const CellCallbacks& callbacks, Node* highAniParent);
    // Binds without redrawing.
    void SetData(CellData* cellData);
    // Starts afresh. Null shows an empty cell.
    void Show(CellData* cellData);
    // Unbinds, cancels all that is under way, and returns every pooled view.
    void Recycle();

    CellData* GetCellData() const;
    bool IsSelected() const { return m_IsSelected; }
    bool IsHinted() const { return m_IsHinted; }
    bool IsGuide() const { return m_IsGuide; }
    Node& GetCellRect() const { return *m_Content; }
    Vec2 GetCellPosition() const;
    // That of its fire fly, if it has one.
    Vec2 GetCollectPosition() const;

    // ---- The number (CellItem.Number.cpp)

    void UpdateTextState(bool clearAni, float time);
    // False for a cell without a number.
    bool ShowTextUI(bool isFind, float time);
    void UpdateTextColor(bool isFind, float time);
    void KillTextRectAni();
    void PlayTapAnim();
    // The answer to a tap on a cleared number.
    void ShakeFindText();
    // Lifts the number above what covers the board, until the cell is shown anew.
    Node& GetTextCanvas();

    // ---- Selection, hint and guide (CellItem.Marks.cpp)

    void UpdateCheckedUI(bool isSelected);
    void UpdateHintUI(bool isHinted);
    // Lifts the cell above a guide's mask, or puts it back. Gives its position.
    Vec2 SetGuideCell(bool isShow, int showMark);
    void UpdateHammerShowUI(const HammerData& hammerData, bool playAni, bool showArrows);
    void InitCheckedState();

    // ---- Taking, undo and the end of a line or a level (CellItem.Take.cpp)

    // Call it before the rules take the cell.
    void FindPair(float delay);
    void PlayFindAni(bool canFlip);
    void UpdateFlipUI(FlipType flipType);
    void UndoPair(float showTime);
    void ShuffleShow(bool isFiveBreak);
    void ShowFindLineAni(float time);
    void UndoShow(float time);
    void CompleteFind(bool createStar);

    // ---- Props (CellItem.Props.cpp)

    // A booster has just made this a prop cell.
    void UpdateFindTypeUI();
    void UseFindTypeProp();
    // These two give the position that the prop starts from.
    Vec2 UseAirplaneProp();
    Vec2 UseObstacleBreakProp();
    void UseElimCrossProp(const ElimCrossData& elimCrossData);
    // A flying prop, by its airplane index, strikes this cell.
    void PlayAirplaneAni(int index, Vec2 start, float wait, float fly, float hide);
    // A flying prop without a target ends here.
    void PlayAirplaneAni(int index, float fly, float hide);
    void PlayOBParticleAni(Vec2 start, float wait, float fly);
    void RecycleFindTypeProp();
    void RecycleAirplane();
    void RecycleObstacleBreak();
    void RecycleElimCross();

    // ---- Obstacles (CellItem.Obstacles.cpp)

    void UpdateBGState();
    void UpdateFindCellState(float delay);
    void UpdateFloorCell();
    void PlayBreakStoneAni(float delay);
    // The fire fly comes over from `start`, else from `startPos`; with `isFind`, from outside the board.
    void ShowFireFlyCell(const CellItem* start, Vec2 startPos, bool isFind);
    void UpdateIceCell(bool isFind, float delay);
    void UpdateWebCell(bool isRemove);
    // Grass jumps here, as piece number `index`, from `startRect` or else from `start`.
    void UpdateGrassCell(float index, Node* startRect, Vec2 start, float delay);
    void UpdatePlanetState(bool isComplete, float delay);
    void UpdateSlimeWeakState(float delay);
    void UpdateLetterBoxState(float delay);
    void DoorIceClick();
    void PlanetClick();
    void RecycleFireFlyAni();
    void RecycleStone();

    // ---- Reward marks on a taken cell (CellItem.Rewards.cpp)

    void RewardProp();
    void RewardTenPass();
    void RewardCatGift();
    // A tap on the mark.
    void UseFindTypeReward();
    void TryLostMoon(bool hasEvent);
    // Takes `moon` over, and destroys it when it has arrived.
    void DOFlyMoonAni(Node& moon);
    void ShowEggUI(bool isShow);
    void ShowMoon(bool isShow);
    void ShowCatGiftUI(bool isShow);
    void ShowFindType();
    void OnPressExist() { m_IsFindType = false; }

protected:
    void Bind(Fields& fields) override;

private:
    // The length of most of its steps: a fade, half a flip, a shrink.
    static constexpr float StepSeconds = 0.3f;
    // In the scene's sorting layer: above its neighbours, and above a guide's mask.
    static constexpr int RaisedNumberOrder = 2;
    static constexpr int GuideOrder = 4;

    // Kills what `ani` holds, and gives it a new sequence.
    Sequence Restart(Sequence& ani);
    // Returns a held view to its pool.
    template <class View>
    static void Release(Ref<View>& held)
    {
        if (View* view = std::exchange(held, nullptr))
            view->Recycle();
    }

    void Clear();
    void ResetContent();
    void RefreshBackground();

    void GetShowColor();
    Sequence InitScaleAni(float start, float end);
    Sequence SwapNumber(float growSeconds, Ease growEase);

    void DoFlipAni();
    void RerollFloorNumber();
    void CollectGrass(float delay);

    void InitFindTypeUI();
    void TakePropView();

    // Marks off, the body at rest, the background and the layer of each obstacle.
    void ShowUIState();
    void ShowStone();
    void ShowIce();
    void ShowGrass();
    void ShowPlanetBody();
    void ReviveUnderGrass();
    FireFlyAni& HeldFireFly();

    void LayGift(FindType gift, Sequence& ani, void (CellItem::*showMark)(bool));
    void ShrinkAway(Node& mark, Sequence& ani);
    void DropRewardMarks();
    bool Carries(FindType mark) const;

    Ref<CellItemHandler> m_EventHandler;
    // The cell's body, which flips and shrinks.
    Ref<Node> m_Content;
    Ref<Image> m_BgImage;
    Sprite m_CommonSprite;
    Sprite m_FlipSprite;
    Sprite m_PropSprite;
    // The hollow that is left where no number stands.
    Sprite m_ClearedSprite;
    Ref<Node> m_ValueRect;
    Ref<Node> m_TextRect;
    Ref<Text> m_Text;
    Ref<Node> m_HintObj;
    Ref<Node> m_GuideRightObj;
    Ref<Node> m_GuideLeftObj;
    Ref<Node> m_CheckedObj;
    Ref<Node> m_FindTypeParent;
    Ref<Node> m_FindAniParent;
    Ref<Node> m_EggRect;
    Ref<Rig> m_MoonAni;
    Ref<Rig> m_CatGiftAni;
    Ref<GrassAni> m_GrassAni;
    Ref<IceAni> m_IceAni;
    Ref<Node> m_FloorParent;
    Ref<Node> m_PlanetParent;
    Ref<Node> m_IceParent;
    Ref<Node> m_FireFlyParent;
    Ref<Node> m_WebParent;
    Ref<Node> m_HighParent;
    Ref<Particles> m_FiveBreakParticle;

    // The pooled views that it holds. One that plays its own end is let go as that begins.
    Ref<StoneAni> m_StoneAni;
    Ref<PlanetAni> m_PlanetAni;
    Ref<WeakSlimeAni> m_SlimeWeakAni;
    Ref<LetterBoxAni> m_letterBoxAni;
    Ref<FrogHeartAni> m_FrogHeartAni;
    Ref<FireFlyAni> m_FireFlyAni;
    Ref<WebAni> m_WebAni;
    Ref<FloorAni> m_FloorAni;
    Ref<AirplaneAni> m_AirplaneAni;
    Ref<ObstacleBreakAni> m_ObstacleBreakAni;
    Ref<ElimCrossAni> m_ElimCrossAni;
    Ref<Node> m_FlyingMoon;

    Sequence m_TextScaleAni;
    Sequence m_TextColorAni;
    Sequence m_GuideAni;
    Sequence m_FlipAni;
    // The body shrinks or grows with its line.
    Sequence m_BodyAni;
    Sequence m_ShakeAni;
    Sequence m_EggAni;
    Sequence m_CatGiftSeq;
    bool m_FloorAniPlay = false;

    Ref<CellData> m_CellData;
    Ref<Node> m_HighAniParent;
    bool m_IsHinted = false;
    bool m_IsGuide = false;
    bool m_IsSelected = false;
    // A reward mark was laid during this very touch, whose release must not open it.
    bool m_IsFindType = false;
    // The number is drawn as taken. The model may be ahead of this, or behind.
    bool m_LooksTaken = false;
    Color m_ShowColor;
};
