#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Lifetime.h"
#include "puzzle/model/CellKinds.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/Digits.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/PairRules.h"

#include <string>
#include <vector>

// One cell of the board: a number, and the obstacles that lie on it or under it. To "find" a cell is to take it.
// Its line owns it and never moves it; whoever outlives the board holds a Ref<CellData>.
class CellData : public Owner
{
public:
    // Steps that a frog stays open.
    static constexpr int FrogOpenSteps = 2;

    CellData() = default;
    CellData(CellPos pos, int value, bool isFind = false, FindType findType = FindType::None)
        : m_Pos(pos), m_Value(value), m_IsFind(isFind), m_FindType(findType)
    {
    }

    // ---- The number

    bool HasValue() const { return Digits::IsDigit(m_Value); }
    // A taken number that carries no reward mark.
    bool IsFindNum() const { return m_IsFind && HasValue() && m_FindType == FindType::None; }
    // An open number.
    bool IsNotFindNum() const { return !m_IsFind && HasValue() && m_FindType == FindType::None; }
    // Still to clear: an open number or a prop cell.
    bool IsNotFind() const { return IsNotFindNum() || (!m_IsFind && IsFindTypeProp()); }
    bool CheckCanMerge(const CellData* other, MergeType mergeType = MergeType::Freedom) const;

    // ---- Props and reward marks

    bool IsFindTypeProp() const { return m_FindType >= FindType::RocketBomb && m_FindType <= FindType::ElimCross; }
    bool IsFindTypeReward() const { return m_FindType >= FindType::Egg && m_FindType <= FindType::CatGift; }
    bool IsPropAirplane() const { return m_FindType == FindType::RocketBomb || m_FindType == FindType::Airplane; }
    // Which aircraft the prop sends: 0 the airplane, 1 the rocket bomb, -1 none.
    int GetAirplaneIndex() const;
    // In eighths of a turn: even is a straight cross, odd a diagonal one.
    int ElimCrossDirection() const { return m_ValueList.empty() ? 0 : m_ValueList.front(); }
    // Whether this is a cross of the same shape, straight or diagonal.
    bool IsElimCrossDirection(int direction) const;

    // ---- Obstacles

    bool IsStone() const { return m_StoneType != StoneType::None; }
    bool CheckIsPlanet() const { return m_StoneType == StoneType::Planet; }
    bool IsIce() const { return m_IceType != IceType::None && m_IcePly > 0; }
    bool IsDoorIce() const { return m_IceType == IceType::Frog; }
    // Where direction ice points.
    Direction8 IceDirection() const { return static_cast<Direction8>(m_IceExtra); }
    bool IsStoneOrWeb() const { return m_IsGhostWeb || IsStone(); }
    bool IsStoneIceOrWeb() const { return IsStoneOrWeb() || IsIce(); }
    bool CanFlip() const;

    // ---- Its part in the rules

    // A blocker: no pair is made across it.
    bool IsUsePairCell() const { return IsStoneOrWeb() || IsNotFindNum(); }
    // In play: it has a place in the reading order.
    bool IsUseCell() const { return IsStoneOrWeb() || IsNotFind(); }
    // It keeps its line from being cleared.
    bool IsLineNotFindCell() const { return IsStone() || IsNotFind(); }
    bool CanPairNotFindNum() const { return IsNotFindNum() && !IsStoneIceOrWeb(); }
    bool CanPropNotFindNum() const { return IsNotFindNum() && !IsStoneOrWeb(); }
    bool IsPropTarget(bool checkWeb = true) const;
    bool IsCreateIceTarget() const { return IsNotFindNum() && !IsStone() && m_IceType == IceType::None; }
    bool IsCreateGrassTarget() const { return IsNotFind() && !IsStone() && m_GrassType == GrassType::None; }
    bool CheckIsGuideTarget(GuideType guideType) const;

    // ---- Changes

    void SetValue(int value) { m_Value = value; }
    // Taking a cell or opening it again also removes its prop, reward mark or stone.
    void SetIsFind(bool isFind);
    void SetFindType(FindType findType) { m_FindType = findType; }
    void SetElimCross(int direction);
    // Skips the texts that are not integers.
    void SetValueList(const std::vector<std::string>& texts);

    void SetFlipType(FlipType flipType, int flips);
    // Instead of being taken, a flip cell draws a number that pairs with neither its last one nor is excluded.
    // False for a cell that has no flip left.
    bool DoFlip(const std::vector<int>& excluded = {});
    void UndoFlip(int value) { m_Value = value; }

    void SetStoneType(StoneType stoneType) { m_StoneType = stoneType; }
    void SetGrassType(GrassType grassType) { m_GrassType = grassType; }
    // Grass that grows on a taken cell brings its number back.
    void CreateGrass(GrassType grassType);
    void SetFireFlyType(FireFlyType fireFlyType) { m_FireFlyType = fireFlyType; }
    void SetIsGhostWeb(bool isGhostWeb) { m_IsGhostWeb = isGhostWeb; }

    void SetIceType(IceType iceType, int plies);
    void SetIceDirection(Direction8 direction) { m_IceExtra = static_cast<int>(direction); }
    // The steps for which a frog stays open; with none it closes.
    void SetIceExtra(int steps);
    // Ice goes with its last ply, but a frog stays, open.
    void RemoveIcePly(int plies);

    // The position and the number, without any obstacle: what an undo step remembers.
    CellData Clone() const { return {m_Pos, m_Value, m_IsFind, m_FindType}; }
    // Copies the other's number, taken flag and FindType.
    void SwapData(const CellData& other);
    // Exchanges the two numbers.
    void CollectModeSwapData(CellData& other);
    std::string GetPosStr() const;

    CellPos m_Pos;
    // 1 to 9, or 0 for a blank cell.
    int m_Value = 0;
    bool m_IsFind = false;
    FindType m_FindType = FindType::None;
    // What a prop needs beside its kind: a cross's direction.
    std::vector<int> m_ValueList;
    FlipType m_FlipType = FlipType::None;
    // Flips left.
    int m_FlipValue = 0;
    StoneType m_StoneType = StoneType::None;
    GrassType m_GrassType = GrassType::None;
    IceType m_IceType = IceType::None;
    int m_IcePly = 0;
    // An open frog's steps left, or the Direction8 of direction ice.
    int m_IceExtra = 0;
    FireFlyType m_FireFlyType = FireFlyType::None;
    bool m_IsGhostWeb = false;
};

// Cells of a board, which owns them.
using CellList = std::vector<CellData*>;

// Two cells that can be taken together.
struct CellDataPair
{
    CellData* first = nullptr;
    CellData* second = nullptr;
};
