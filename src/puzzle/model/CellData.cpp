/*
 * Answers what a cell's stored state allows and carries out the changes that touch several fields
 * at once. Number, taken flag, prop, flip, ice and grass are separate fields, so the methods here
 * keep related ones in step. Callers test with the const methods first; DoFlip, SetIceExtra and
 * RemoveIcePly also check for themselves and leave an unsuitable cell as it is.
 */
#include "puzzle/model/CellData.h"

#include "engine/core/Strings.h"
#include "puzzle/model/Lists.h"

bool CellData::CheckCanMerge(const CellData* other, MergeType mergeType) const
{
    if (!other || other == this)
        return false;

    // Numbers alone are compared, so whether the cells are open or blocked is for the caller to
    // check. 5 and 5 pass both tests; 3 and 7 pass just the second.
    const bool isEqual = other->m_Value == m_Value;
    const bool isTen = other->m_Value == Digits::Complement(m_Value);
    switch (mergeType)
    {
    case MergeType::Freedom: return isEqual || isTen;
    case MergeType::Equal: return isEqual;
    case MergeType::AndForTen: return isTen;
    }
    return false;
}

int CellData::GetAirplaneIndex() const
{
    if (!IsPropAirplane())
        return -1;
    return m_FindType == FindType::RocketBomb ? 1 : 0;
}

bool CellData::IsElimCrossDirection(int direction) const
{
    // Directions with the same parity have the same shape: 1 and 7 differ by 6, so both are
    // diagonal, while 1 and 4 differ by 3. A negative even difference also leaves 0.
    return m_FindType == FindType::ElimCross && !m_ValueList.empty() && (ElimCrossDirection() - direction) % 2 == 0;
}

bool CellData::CanFlip() const
{
    return m_FlipType == FlipType::Infinite || (m_FlipType == FlipType::Floor && m_FlipValue > 0);
}

bool CellData::IsPropTarget(bool checkWeb) const
{
    if (checkWeb && m_IsGhostWeb)
        return false;
    return IsIce() || (IsNotFindNum() && !IsStone());
}

bool CellData::CheckIsGuideTarget(GuideType guideType) const
{
    if (m_IsFind)
        return false;
    return (guideType == GuideType::Planet && CheckIsPlanet()) ||
           (guideType == GuideType::Grass && m_GrassType == GrassType::Grass);
}

// The mark is reset for either value of the flag, so a reward mark has to be set after this call.
void CellData::SetIsFind(bool isFind)
{
    m_IsFind = isFind;
    m_FindType = FindType::None;
    m_ValueList.clear();
    m_StoneType = StoneType::None;
}

void CellData::SetElimCross(int direction)
{
    m_IsFind = false;
    m_FindType = FindType::ElimCross;
    m_ValueList = {direction};
}

void CellData::SetValueList(const std::vector<std::string>& texts)
{
    m_ValueList.clear();
    for (const std::string& text : texts)
    {
        if (const std::optional<int> value = Strings::ParseInt(text))
            m_ValueList.push_back(*value);
    }
}

void CellData::SetFlipType(FlipType flipType, int flips)
{
    m_FlipType = flipType;
    m_FlipValue = flips;
}

bool CellData::DoFlip(const std::vector<int>& excluded)
{
    if (!CanFlip())
        return false;

    if (IsFindTypeProp())
        m_FindType = FindType::None;
    // An infinite flip cell may hold a count of 0, which must not go negative.
    if (m_FlipValue > 0)
        --m_FlipValue;

    // A 3 rules out 3 and 7, while a 5 rules out just itself. If the exclusions leave no
    // candidate, the number stays, but the flip is spent and the result is still true.
    const std::vector<int> candidates = Lists::Where(Digits::All, [&](int digit) {
        return digit != m_Value && digit != Digits::Complement(m_Value) && !Lists::Contains(excluded, digit);
    });
    if (!candidates.empty())
        m_Value = Random::Pick(candidates);
    return true;
}

void CellData::CreateGrass(GrassType grassType)
{
    // An open cell skips this and so keeps its prop under the new grass.
    if (m_IsFind)
    {
        m_IsFind = false;
        m_FindType = FindType::None;
    }
    m_GrassType = grassType;
}

void CellData::SetIceType(IceType iceType, int plies)
{
    m_IceType = iceType;
    m_IcePly = plies;
}

void CellData::SetIceExtra(int steps)
{
    if (!IsDoorIce())
        return;

    // Closing restores one ply, which makes IsIce() true again; with steps left, the ply count is
    // not touched.
    m_IceExtra = std::max(steps, 0);
    if (steps <= 0)
        m_IcePly = 1;
}

void CellData::RemoveIcePly(int plies)
{
    if (!IsIce() || plies <= 0)
        return;

    // Clamped so that taking 3 plies from 2 leaves 0. A frog at 0 keeps its type, so that
    // SetIceExtra can close it later.
    m_IcePly = std::max(m_IcePly - plies, 0);
    if (m_IcePly > 0)
        return;

    if (IsDoorIce())
        m_IceExtra = FrogOpenSteps;
    else
        m_IceType = IceType::None;
}

void CellData::SwapData(const CellData& other)
{
    m_Value = other.m_Value;
    m_IsFind = other.m_IsFind;
    m_FindType = other.m_FindType;
}

void CellData::CollectModeSwapData(CellData& other)
{
    std::swap(m_Value, other.m_Value);
}

std::string CellData::GetPosStr() const
{
    return Format("({0},{1})", m_Pos.line, m_Pos.column);
}
