/*
 * Turns the obstacles of the level in progress into nine lists of short text entries, and back
 * again. Each Write function replaces one whole list and does not touch the others. Reading goes
 * the other way through a single ListReader, which parses list after list and decides only at the
 * end, by one shared flag, whether the result is handed over or dropped whole. Writers and reader
 * share the keys but no description of the format, so a change to an entry has to be made on both
 * sides.
 */
#include "puzzle/saving/SavedObstacles.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "puzzle/levels/ArcadeLevel.h"
#include "puzzle/model/Lists.h"
#include "puzzle/model/SavedText.h"

// A list is entries joined by commas:
//
//   stones, webs                   line-column
//   ice                            kind:line-column-plies-extra|line-column-plies-extra|...
//   flips                          line-column-kind-flips
//   grass                          kind:line-column|line-column|...
//   fire fly counts, butterflies   kind-count
//   fire flies                     kind-line-column-steps
//   target numbers                 digit:count

namespace
{
using Entries = std::vector<std::string>;

// DropAll goes by this table alone. A list that is written but not named here would survive the
// drop and be read back into the level when it starts anew.
constexpr std::array AllLists = {
    GameDefine::ArcadeStoneData,     GameDefine::ArcadeIceData,       GameDefine::ArcadeFlipData,
    GameDefine::ArcadeGrassData,     GameDefine::ArcadeFireFlyCount,  GameDefine::ArcadeFireFlyPos,
    GameDefine::ArcadeGhostCellList, GameDefine::ArcadeButterflyData, GameDefine::ArcadeTargetNumData};

// For the current stage and mode this has to give the same key that DropAll builds with Format, or
// the drop misses what was written.
std::string KeyOf(std::string_view list)
{
    return PlayerDataModule::Instance().StageKey(list);
}

// ---- Writing

template <class Items, class Describe>
void WriteList(std::string_view list, const Items& items, Describe describe)
{
    Entries entries;
    for (const auto& item : items)
        entries.push_back(describe(item));
    PlayerPrefsUtil::SetStringList(KeyOf(list), entries);
}

std::string DescribePos(CellPos pos)
{
    return Format("{0}-{1}", pos.line, pos.column);
}

std::string DescribePlace(const CellData* cell)
{
    return DescribePos(cell->m_Pos);
}

// Makes one entry for each kind. Ice of a kind numbered 2, on cell 3-4 with two plies and on cell
// 3-5 with one, both with extra 0, becomes "2:3-4-2-0|3-5-1-0".
template <class Kind, class Describe>
void WriteCellsByKind(std::string_view list, const OrderedMap<Kind, CellList>& cellsByKind, Describe describe)
{
    WriteList(list, cellsByKind, [&](const auto& entry) {
        std::string text = Format("{0}:", static_cast<int>(entry.first));
        SavedText::WriteJoined(text, entry.second, '|', [&](const CellData* cell) { text += describe(cell); });
        return text;
    });
}

// The cast lets the key be an enum or a plain digit. With the default format, kind 2 counted 5
// times becomes "2-5".
template <class Kind>
void WriteCounts(std::string_view list, const OrderedMap<Kind, int>& counts, std::string_view format = "{0}-{1}")
{
    WriteList(list, counts,
              [&](const auto& entry) { return Format(format, static_cast<int>(entry.first), entry.second); });
}

// ---- Reading

// Reads on past a fault, with zeros in place of what is wrong, and remembers that there was one.
class ListReader
{
public:
    // Nothing sets the flag back to true, so a reader is good for one call.
    std::optional<SavedObstacles> ReadAll()
    {
        SavedObstacles saved;
        // No stones and no flips are saved as empty lists. The others always name their kinds.
        if (PlayerPrefsUtil::Exists(KeyOf(GameDefine::ArcadeStoneData)))
            saved.stones = ReadPositions(WithoutShortOnes(EntriesOf(GameDefine::ArcadeStoneData)));
        if (PlayerPrefsUtil::Exists(KeyOf(GameDefine::ArcadeFlipData)))
            saved.flips = ReadEach(EntriesOf(GameDefine::ArcadeFlipData), &ListReader::ReadFlip);
        // From here on the test is for entries and not for the key: an empty list leaves its field
        // unset, just like one that was never saved.
        if (const Entries entries = EntriesOf(GameDefine::ArcadeIceData); !entries.empty())
            saved.ice = ReadByKind<IceType>(entries, &ListReader::ReadIce);
        if (const Entries entries = EntriesOf(GameDefine::ArcadeGrassData); !entries.empty())
            saved.grass = ReadByKind<GrassType>(entries, &ListReader::ReadPos);
        if (const Entries entries = EntriesOf(GameDefine::ArcadeFireFlyCount); !entries.empty())
            saved.fireFlyCounts = ReadCounts<FireFlyType>(entries);
        if (const Entries entries = EntriesOf(GameDefine::ArcadeButterflyData); !entries.empty())
            saved.butterflies = ReadCounts<ButterflyType>(WithoutShortOnes(entries));
        // These three fields are not optional, so a list without entries simply gives an empty
        // field.
        saved.fireFlies = ReadEach(EntriesOf(GameDefine::ArcadeFireFlyPos), &ListReader::ReadFireFly);
        saved.webs = ReadPositions(EntriesOf(GameDefine::ArcadeGhostCellList));
        saved.targetNumbers = ReadTargetNumbers(EntriesOf(GameDefine::ArcadeTargetNumData));
        // One fault in any list discards them all, which keeps the zeros that stand in for bad
        // values from reaching the caller.
        return m_IsSound ? std::optional(std::move(saved)) : std::nullopt;
    }

private:
    template <class Item>
    using ReadItem = Item (ListReader::*)(const std::string&);

    static Entries EntriesOf(std::string_view list) { return PlayerPrefsUtil::GetStringList(KeyOf(list)); }
    static size_t CountFields(std::string_view entry) { return SavedText::Pieces(entry, '-').size(); }

    // Removes entries such as "5" before they are parsed, so that they do not count as faults.
    // Only stones and butterflies get this leniency.
    static Entries WithoutShortOnes(Entries entries)
    {
        std::erase_if(entries, [](const std::string& entry) { return CountFields(entry) < 2; });
        return entries;
    }

    // The flag can only go from true to false, while the return value speaks for this one check,
    // so that callers can branch on it.
    bool Require(bool condition)
    {
        m_IsSound &= condition;
        return condition;
    }

    template <class Value>
    Value Required(const std::optional<Value>& value)
    {
        return Require(value.has_value()) ? *value : Value{};
    }

    // Zero is a fault here, whatever KindOfNumber makes of it. Callers that accept a zero must
    // test for it first, as ReadByKind does.
    template <class Kind>
    Kind RequiredKind(int number)
    {
        Require(number != 0);
        return Required(SavedText::KindOfNumber<Kind>(number));
    }

    // The first `Count` fields; those after the first `needed` may be missing.
    template <size_t Count>
    std::array<int, Count> ReadFields(std::string_view entry, size_t needed = Count)
    {
        // With four fields of which three are needed, "3-4-2" gives 3, 4, 2, 0 and is sound, while
        // "3-4" gives 3, 4, 0, 0 and is a fault. Fields beyond `Count` are ignored.
        const SavedText::Fields fields = SavedText::Pieces(entry, '-');
        Require(fields.size() >= needed);
        std::array<int, Count> numbers{};
        for (size_t i = 0; i < std::min(Count, fields.size()); ++i)
            numbers[i] = Required(SavedText::ReadNumber(fields[i]));
        return numbers;
    }

    template <class Item>
    std::vector<Item> ReadEach(const Entries& entries, ReadItem<Item> read)
    {
        std::vector<Item> items;
        for (const std::string& entry : entries)
            items.push_back((this->*read)(entry));
        return items;
    }

    template <class Kind, class Item>
    OrderedMap<Kind, std::vector<Item>> ReadByKind(const Entries& entries, ReadItem<Item> read)
    {
        OrderedMap<Kind, std::vector<Item>> itemsByKind;
        for (const std::string& entry : entries)
        {
            const SavedText::Fields halves = Strings::Split(entry, ':');
            const int kind = Required(SavedText::ReadNumber(halves[0]));
            // An entry of kind 0 is passed over without a fault. An unreadable kind also arrives
            // here as 0, but Required has already marked it. Entries that repeat a kind add to the
            // same list.
            if (kind != 0 && Require(halves.size() >= 2))
                Lists::Append(itemsByKind[RequiredKind<Kind>(kind)], ReadEach(SavedText::Pieces(halves[1], '|'), read));
        }
        return itemsByKind;
    }

    template <class Kind>
    OrderedMap<Kind, int> ReadCounts(const Entries& entries)
    {
        OrderedMap<Kind, int> counts;
        for (const std::string& entry : entries)
        {
            const auto [kind, count] = ReadFields<2>(entry);
            // A repeated kind keeps its last count, and kind 0 is a fault here, unlike in
            // ReadByKind.
            counts[RequiredKind<Kind>(kind)] = count;
        }
        return counts;
    }

    std::vector<CellPos> ReadPositions(const Entries& entries) { return ReadEach(entries, &ListReader::ReadPos); }

    // Ignores anything after the column, which is what lets ReadFlip pass it a longer entry.
    CellPos ReadPos(const std::string& entry)
    {
        const auto [line, column] = ReadFields<2>(entry);
        return {line, column};
    }

    SavedObstacles::Ice ReadIce(const std::string& entry)
    {
        const auto [line, column, plies, extra] = ReadFields<4>(entry, 3);
        // Too many plies fail the whole read, but the entry is still built so that parsing can go
        // on.
        Require(plies <= ArcadeLevel::MaxIcePlies);
        return {{line, column}, plies, extra};
    }

    // The number of fields picks the form. "3-4-9" gives cell 3-4 the Infinite kind with -1 flips,
    // and its third field is never looked at. Any other length is read as the long form, so two
    // fields are a fault.
    SavedObstacles::Flip ReadFlip(const std::string& entry)
    {
        // The short form knows only one kind, which needs no count.
        if (CountFields(entry) == 3)
            return {ReadPos(entry), FlipType::Infinite, -1};

        const auto [line, column, kind, flips] = ReadFields<4>(entry);
        return {{line, column}, RequiredKind<FlipType>(kind), flips};
    }

    SavedObstacles::FireFly ReadFireFly(const std::string& entry)
    {
        // The kind comes first here, whereas in a flip it follows the position.
        const auto [kind, line, column, steps] = ReadFields<4>(entry);
        return {static_cast<FireFlyType>(kind), {line, column}, steps};
    }

    OrderedMap<int, int> ReadTargetNumbers(const Entries& entries)
    {
        OrderedMap<int, int> counts;
        for (const std::string& entry : entries)
        {
            const SavedText::Fields fields = Strings::Split(entry, ':');
            // An entry without a colon is skipped without a fault, and so is a number that is not
            // a digit. Text that is no number at all does fail the read.
            if (fields.size() < 2)
                continue;
            if (const int digit = Required(Strings::ParseInt(fields[0])); Digits::IsDigit(digit))
                counts[digit] = Required(SavedText::ReadNumber(fields[1]));
        }
        return counts;
    }

    bool m_IsSound = true;
};
} // namespace

std::optional<SavedObstacles> SavedObstacles::Read()
{
    return ListReader().ReadAll();
}

void SavedObstacles::DropAll(int stageId, std::string_view modeSuffrix)
{
    // The keys are deleted rather than set to empty lists, because an existing empty list of
    // stones or flips means that there are none, while a missing one lets the level's record stand
    // in.
    for (const char* list : AllLists)
        PlayerPrefsUtil::DeleteKey(Format(list, stageId, modeSuffrix));
}

void SavedObstacles::WriteStones(const std::vector<CellPos>& stones)
{
    WriteList(GameDefine::ArcadeStoneData, stones, DescribePos);
}

void SavedObstacles::WriteIce(const OrderedMap<IceType, CellList>& ice)
{
    WriteCellsByKind(GameDefine::ArcadeIceData, ice, [](const CellData* cell) {
        return Format("{0}-{1}-{2}-{3}", cell->m_Pos.line, cell->m_Pos.column, cell->m_IcePly, cell->m_IceExtra);
    });
}

void SavedObstacles::WriteFlips(const OrderedMap<FlipType, CellList>& flips)
{
    // The grouping can be flattened because each entry carries its own kind.
    WriteList(GameDefine::ArcadeFlipData, Lists::Flatten(flips), [](const CellData* cell) {
        return Format("{0}-{1}-{2}-{3}", cell->m_Pos.line, cell->m_Pos.column, static_cast<int>(cell->m_FlipType),
                      cell->m_FlipValue);
    });
}

void SavedObstacles::WriteGrass(const OrderedMap<GrassType, CellList>& grass)
{
    WriteCellsByKind(GameDefine::ArcadeGrassData, grass, DescribePlace);
}

void SavedObstacles::WriteFireFlyCounts(const OrderedMap<FireFlyType, int>& counts)
{
    WriteCounts(GameDefine::ArcadeFireFlyCount, counts);
}

void SavedObstacles::WriteFireFlies(const std::vector<FireFly>& fireFlies)
{
    WriteList(GameDefine::ArcadeFireFlyPos, fireFlies, [](const FireFly& fly) {
        return Format("{0}-{1}-{2}-{3}", static_cast<int>(fly.kind), fly.pos.line, fly.pos.column, fly.steps);
    });
}

void SavedObstacles::WriteWebs(const CellList& webs)
{
    WriteList(GameDefine::ArcadeGhostCellList, webs, DescribePlace);
}

void SavedObstacles::WriteButterflies(const OrderedMap<ButterflyType, int>& counts)
{
    WriteCounts(GameDefine::ArcadeButterflyData, counts);
}

void SavedObstacles::WriteTargetNumbers(const OrderedMap<int, int>& counts)
{
    // ReadTargetNumbers splits at the colon, so the default dash would make it skip every entry.
    WriteCounts(GameDefine::ArcadeTargetNumData, counts, "{0}:{1}");
}
