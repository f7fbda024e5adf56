// A second chance for a board that has no pair left.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"

namespace
{
constexpr int ExtraLines = 2;

using Counts = OrderedMap<int, int>;

bool CarriesGoal(const CellData* cell)
{
    return cell->m_GrassType != GrassType::None || cell->m_FireFlyType != FireFlyType::None;
}

// Two lines that between them hold every digit once open and once taken, each with at least one open.
std::array<std::vector<LineData::Entry>, ExtraLines> DrawExtraLines()
{
    std::vector<LineData::Entry> pool;
    pool.reserve(Digits::All.size());
    for (const int digit : Digits::All)
        pool.push_back({digit, false});

    std::array<std::vector<LineData::Entry>, ExtraLines> lines;
    for (auto& line : lines)
        line.push_back(Lists::Draw(pool));

    for (const int digit : Digits::All)
        pool.push_back({digit, true});
    for (auto& line : lines)
    {
        Lists::DrawUpTo(GameDefine::ColumnNum, pool, line);
        Random::Shuffle(line);
    }
    return lines;
}

// Each digit as often as it is counted.
std::vector<int> Spread(const Counts& counts)
{
    std::vector<int> digits;
    for (const auto& [digit, count] : counts)
        digits.insert(digits.end(), count, digit);
    return digits;
}
} // namespace

// One revive under way. It opens a second cell for every open number, as far as there are taken cells, and then deals
// the numbers out again: first to a pair, then around one goal cell, then to all the rest.
class ArcadeCollectHistory::Revival
{
public:
    explicit Revival(ArcadeCollectHistory& rules) : m_Rules(rules) {}

    void Run()
    {
        SortCells(m_Rules.CellsOfLines(m_Rules.m_ShowIndexList));
        AddExtraLine();

        const std::vector<int> addedDigits = ChooseAddedDigits();
        if (!GetPosPairs_OnlyOne())
            GetPosPairs();
        ChooseFindCellList();
        Lists::DrawUpTo(std::ssize(addedDigits), m_Taken, m_ToReopen);
        Reopen(addedDigits);
        GetNewPosPairs();

        Deal();
    }

private:
    // ---- Which cells are opened

    void SortCells(const CellList& cells)
    {
        for (CellData* cell : Lists::Where(cells, &CellData::HasValue))
        {
            if (cell->m_IsFind)
            {
                m_Taken.push_back(cell);
                continue;
            }
            m_Open.push_back(cell);
            ++m_Counts[cell->m_Value];
            if (!cell->IsStoneIceOrWeb())
                m_Touchable.push_back(cell);
        }
    }

    void AddExtraLine()
    {
        for (const std::vector<LineData::Entry>& entries : DrawExtraLines())
        {
            LineData& line = m_Rules.AppendLine(LineData(m_Rules.LineCount(), entries));
            m_Rules.InsertLineIndex(line.m_LineIndex);
            for (CellData* cell : line.GetUseCellList())
                m_Rules.InsertCellData(*cell);
            SortCells(line.Cells());
        }
    }

    // A copy of every open digit. Where there is no room for all, the commonest go without.
    std::vector<int> ChooseAddedDigits() const
    {
        Counts added = m_Counts;
        for (size_t count = m_Open.size(); count > m_Taken.size(); --count)
            --std::ranges::max_element(added, {}, &Counts::value_type::second).value();
        return Spread(added);
    }

    // The pair, for choice, is a cell that can be touched now and a taken one that it sees.
    bool GetPosPairs_OnlyOne()
    {
        for (CellData* open : Lists::InRandomOrder(m_Touchable))
        {
            if (CellData* taken = FirstSeenBy(open, Lists::InRandomOrder(m_Taken)))
            {
                m_Pair = CellDataPair{open, taken};
                ChooseToReopen(taken);
                return true;
            }
        }
        return false;
    }

    void GetPosPairs()
    {
        CellList cells = Lists::InRandomOrder(m_Taken);
        Lists::Append(cells, Lists::InRandomOrder(m_Touchable));
        m_Pair = FirstNearPair(cells);
        if (!m_Pair)
            return;

        for (CellData* cell : {m_Pair->first, m_Pair->second})
        {
            if (cell->m_IsFind)
                ChooseToReopen(cell);
        }
    }

    // Bodies, frogs and leaves only yield to numbers taken beside them, so each must have one.
    void ChooseFindCellList()
    {
        for (const PlanetBody* body : m_Rules.RemainingBodies())
            CheckAroundTarget(body->m_Pos);

        for (const auto& [kind, cells] : m_Rules.m_IceDic)
        {
            if (kind != IceType::Frog && kind != IceType::LeafY)
                continue;
            for (const CellData* cell : cells)
                CheckAroundTarget(cell->m_Pos);
        }
    }

    void CheckAroundTarget(CellPos pos)
    {
        const CellList around = m_Rules.FindAroundCellList(pos);
        const auto willBeOpen = [this](CellData* cell) {
            return cell->IsNotFind() || Lists::Contains(m_ToReopen, cell);
        };
        const CellList taken = Lists::Where(around, [this](CellData* cell) { return Lists::Contains(m_Taken, cell); });
        if (!taken.empty() && std::ranges::none_of(around, willBeOpen))
            ChooseToReopen(Random::Pick(taken));
    }

    void ChooseToReopen(CellData* cell)
    {
        std::erase(m_Taken, cell);
        m_ToReopen.push_back(cell);
    }

    void Reopen(const std::vector<int>& digits)
    {
        for (size_t i = 0; i < std::min(digits.size(), m_ToReopen.size()); ++i)
        {
            CellData& cell = *m_ToReopen[i];
            m_Rules.ReopenCell(cell);
            cell.SetValue(digits[i]);
            Lists::InsertAtRandom(m_Open, &cell);
            ++m_Counts[digits[i]];
        }
    }

    // A cell that has just opened may stand between the two of the pair.
    void GetNewPosPairs()
    {
        if (!m_Pair || m_Rules.CheckIsNear(m_Pair->first, m_Pair->second))
            return;

        const CellList plain = Lists::Where(m_Open, std::not_fn(CarriesGoal));
        for (CellData* kept : {m_Pair->first, m_Pair->second})
        {
            if (CellData* partner = FirstSeenBy(kept, plain))
            {
                m_Pair = CellDataPair{kept, partner};
                return;
            }
        }
        m_Pair = FirstNearPair(m_Open).value_or(*m_Pair);
    }

    CellData* FirstSeenBy(const CellData* viewer, const CellList& cells) const
    {
        return Lists::FirstWhere(cells, [&](const CellData* cell) { return m_Rules.CheckIsNear(viewer, cell); });
    }

    std::optional<CellDataPair> FirstNearPair(const CellList& cells) const
    {
        const auto found =
            Lists::FirstTwo(cells, [this](CellData* a, CellData* b) { return m_Rules.CheckIsNear(a, b); });
        return found ? std::optional(CellDataPair{found->first, found->second}) : std::nullopt;
    }

    // ---- Which numbers they get

    void Deal()
    {
        m_Undealt = m_Open;

        const Digits::PairRow commonest = GetMaxValuePairs();
        if (m_Pair)
        {
            std::vector<int> pool = DigitsOf(commonest);
            DealTo(m_Pair->first, Lists::Draw(pool));
            DealTo(m_Pair->second, Lists::Draw(pool));
        }
        if (const std::optional<Digits::PairRow> rarest = GetMinCountValue(commonest))
            IsolateGoalCell(commonest, *rarest);

        for (const int digit : Spread(m_Counts))
            Lists::Draw(m_Undealt)->SetValue(digit);
    }

    void DealTo(CellData* cell, int digit)
    {
        cell->SetValue(digit);
        std::erase(m_Undealt, cell);
        --m_Counts[digit];
    }

    // The digits still to deal that come from one row of the pair table.
    std::vector<int> DigitsOf(Digits::PairRow row) const
    {
        return Lists::Where(Spread(m_Counts), [row](int digit) { return row.Has(digit); });
    }

    Digits::PairRow GetMaxValuePairs() const
    {
        return std::ranges::max(Digits::PairTable, {}, [this](Digits::PairRow row) { return DigitsOf(row).size(); });
    }

    std::optional<Digits::PairRow> GetMinCountValue(Digits::PairRow except) const
    {
        const auto countOf = [this](Digits::PairRow row) { return DigitsOf(row).size(); };
        const auto rows = Lists::Where(Digits::PairTable, [&](auto row) { return row != except && countOf(row) > 0; });
        return rows.empty() ? std::nullopt : std::optional(std::ranges::min(rows, {}, countOf));
    }

    // A revive must not simply hand over the level: one goal cell gets a rare digit, and no cell that it sees pairs
    // with that.
    void IsolateGoalCell(Digits::PairRow commonest, Digits::PairRow rarest)
    {
        std::vector<int> spare =
            Lists::Where(Spread(m_Counts), [&](int digit) { return !commonest.Has(digit) && !rarest.Has(digit); });

        for (CellData* goalCell : Lists::Where(m_Touchable, CarriesGoal))
        {
            const CellList seen = GetTargetCellCanPairList(goalCell);
            if (!Lists::Contains(m_Undealt, goalCell) || seen.size() > spare.size())
                continue;

            DealTo(goalCell, Random::Pick(DigitsOf(rarest)));
            for (CellData* cell : seen)
                DealTo(cell, Lists::Draw(spare));
            return;
        }
    }

    CellList GetTargetCellCanPairList(const CellData* goalCell) const
    {
        return Lists::Where(m_Undealt, [&](const CellData* cell) { return m_Rules.CheckIsNear(goalCell, cell); });
    }

    ArcadeCollectHistory& m_Rules;

    // The number cells of the shown lines.
    CellList m_Open;
    CellList m_Taken;
    // The open ones that are under neither ice nor a web.
    CellList m_Touchable;
    // Moved out of m_Taken, in the order chosen.
    CellList m_ToReopen;
    std::optional<CellDataPair> m_Pair;

    // The digits to deal, and the cells that wait for one.
    Counts m_Counts;
    CellList m_Undealt;
};

bool ArcadeCollectHistory::CheckCanRevive() const
{
    return GetRemainPlanetCount(PlanetKind::planet3) * GrassPerPlanet >= m_RemainUnshowGrassNum;
}

std::vector<int> ArcadeCollectHistory::GameRevive()
{
    // Webs restored on taken cells are missing from the reading order, and could turn out to stand in the pair's way.
    ListCellsInPlay();
    Revival(*this).Run();
    m_StepList.clear();
    return m_ShowIndexList;
}
