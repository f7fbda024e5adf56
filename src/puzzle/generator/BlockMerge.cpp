/*
 * Merges an overlay block into a target, cell by cell, under one of two sets of rules. Each target
 * cell is first sorted by the role its kind plays; the overlay's cells are then added where no
 * role forbids it, and at last the emptied places are cleared. A place can hold several cells at
 * once, so roles are kept by place and not by cell.
 */
#include "puzzle/generator/BlockMerge.h"

#include "app/definitions/GameDefine.h"
#include "puzzle/model/Lists.h"

namespace
{
using enum BlockCellKind;

// What a merge does about a cell of the target.
enum class Role
{
    Nothing,
    // Nothing is laid on it.
    Uncover,
    // It goes if something is laid on it.
    Removable,
    // It goes in any case.
    Remove,
};

struct MergeRules
{
    Role (*roleOf)(BlockCellKind kind, bool hasMultiIceGrass);
    // Which kinds leave a place that is emptied.
    bool (*isDeleted)(BlockCellKind kind);
};

Role IceRole(bool hasMultiIceGrass)
{
    return hasMultiIceGrass ? Role::Remove : Role::Removable;
}

Role RoleUnderPots(BlockCellKind kind, bool hasMultiIceGrass)
{
    switch (kind)
    {
    case Blank:
    case Stone: return Role::Uncover;
    case Grass:
    case InfiniteFlip: return Role::Removable;
    case PlanetSlot: return Role::Remove;
    case Ice:
    case DirectionIce: return IceRole(hasMultiIceGrass);
    default: return Role::Nothing;
    }
}

Role RoleUnderLeaves(BlockCellKind kind, bool hasMultiIceGrass)
{
    switch (kind)
    {
    case Blank:
    case Stone:
    case PlanetSlot:
    case FlowerPot: return Role::Uncover;
    case Grass: return hasMultiIceGrass ? Role::Uncover : Role::Nothing;
    case Ice: return IceRole(hasMultiIceGrass);
    default: return Role::Nothing;
    }
}

int PlaceOf(const BlockCell& cell)
{
    // One number for each line and column, which holds as long as column stays below ColumnNum.
    return cell.column + cell.line * GameDefine::ColumnNum;
}

void Merge(LevelBlock& target, const LevelBlock& overlay, bool hasMultiIceGrass, MergeRules rules)
{
    std::map<Role, std::vector<int>> places;
    for (const BlockCell& cell : target.cellList)
        places[rules.roleOf(cell.kind, hasMultiIceGrass)].push_back(PlaceOf(cell));

    for (const BlockCell& cell : overlay.cellList)
    {
        // Checked first, so one Uncover cell keeps the overlay off a place whatever else lies
        // there.
        if (Lists::Contains(places[Role::Uncover], PlaceOf(cell)))
            continue;
        target.cellList.push_back(cell);
        // Grass at place p is Removable under pots. A pot laid on p moves p to Remove, and the
        // grass is erased below; without a pot p is left alone.
        if (Lists::Contains(places[Role::Removable], PlaceOf(cell)))
            places[Role::Remove].push_back(PlaceOf(cell));
    }

    // The overlay's cells are in the list by now, so isDeleted must spare their kind. Pots clear
    // all other kinds from a removed place, leaves only the ice, so a number under it stays.
    std::erase_if(target.cellList, [&](const BlockCell& cell) {
        return rules.isDeleted(cell.kind) && Lists::Contains(places[Role::Remove], PlaceOf(cell));
    });
}
} // namespace

void BlockMerge::AddFlowerPots(LevelBlock& target, const LevelBlock& pots, bool hasMultiIceGrass)
{
    Merge(target, pots, hasMultiIceGrass, {RoleUnderPots, [](BlockCellKind kind) { return kind != FlowerPot; }});
}

void BlockMerge::AddLeaves(LevelBlock& target, const LevelBlock& leaves, bool hasMultiIceGrass)
{
    Merge(target, leaves, hasMultiIceGrass, {RoleUnderLeaves, [](BlockCellKind kind) { return kind == Ice; }});
}
