/*
 * Turns a text drawing into a level and its cells, and a running board back into the same kind of
 * text. The constructor splits the drawing into lines and tokens and reads each token into a cell
 * of m_Lines, into m_Level, or into both. Start saves what the cells alone know and builds the
 * rules from m_Level and the lines' texts. Of goes the other way, using the same letter tables, so
 * a test can compare boards as strings.
 */
#include "support/DrawnBoard.h"

#include "engine/core/Strings.h"
#include "puzzle/saving/SavedLevel.h"
#include "puzzle/saving/SavedObstacles.h"

namespace
{
// By the kinds' numbers; a blank stands for a kind that has no letter.
constexpr std::string_view BodyLetters = "YBGPL";
// A letter's place in its table is the number of its kind, so the order must follow the enum: here
// b stands at 2, and in PropLetters R stands at 4.
constexpr std::string_view GrassLetters = " gbpf";
constexpr std::string_view FireFlyLetters = " *!?";
constexpr std::string_view PropLetters = "    RAOX";

template <class Kind>
std::optional<Kind> KindOf(std::string_view letters, char letter)
{
    // Tokens are cut at blanks, so a blank entry can never match a mark.
    const size_t number = letters.find(letter);
    return number == std::string_view::npos ? std::nullopt : std::optional(static_cast<Kind>(number));
}

template <class Kind>
std::string LetterOf(std::string_view letters, Kind kind)
{
    // Trimming turns the blank of a kind without a letter into empty text, so such a kind adds
    // nothing to the cell.
    return Strings::Trim(letters.substr(static_cast<size_t>(kind), 1));
}

std::string DrawBody(const PlanetBody* body)
{
    if (!body)
        return "#";
    // Only the kinds numbered below SlimeWeak show a count, and it is what remains: a target of 3
    // with 1 found draws as Y2.
    const bool isSlime = body->m_Planet < PlanetKind::SlimeWeak;
    return LetterOf(BodyLetters, body->m_Planet) + (isSlime ? std::to_string(body->m_TargetNum - body->m_FindNum) : "");
}

std::string DrawCell(const ArcadeCollectHistory& rules, const CellData& cell)
{
    // Taken wins over the number, so a cell read from 7' comes back as a dot. A stone then
    // replaces either text, while the marks below are still appended.
    std::string text = cell.m_IsFind ? "." : (cell.HasValue() ? std::to_string(cell.m_Value) : "_");
    if (cell.IsStone())
        text = cell.CheckIsPlanet() ? DrawBody(rules.GetPlanetBody(cell.m_Pos)) : "S";

    text += LetterOf(GrassLetters, cell.m_GrassType);
    const char ice = cell.m_IceType == IceType::LeafY ? 'l' : (cell.m_IceType == IceType::DirectionIce ? 'd' : 'i');
    // One letter for each ply, so two plies of plain ice give "ii". With no ply nothing is added,
    // whatever letter was chosen.
    text.append(cell.m_IcePly, ice);
    text += cell.m_FlipType == FlipType::None ? "" : (cell.m_FlipType == FlipType::Floor ? "o" : "~");
    text += cell.m_IsGhostWeb ? "w" : "";
    return text + LetterOf(FireFlyLetters, cell.m_FireFlyType) + LetterOf(PropLetters, cell.m_FindType);
}
} // namespace

DrawnBoard::DrawnBoard(std::string_view drawing)
{
    for (const std::string& lineText : Strings::Split(drawing, '/'))
    {
        // The old count becomes the line's index, and the count then includes the new line.
        LineData& line = m_Lines.emplace_back(m_Level.line++);
        const std::vector<std::string> tokens = Strings::Split(lineText, ' ', Strings::Empties::Drop);
        // A line with more tokens than cells throws here; cells past the last token stay as
        // LineData made them.
        for (size_t column = 0; column < tokens.size(); ++column)
            ReadCell(line.m_CellDataArray.at(column), tokens[column]);

        // Filled after the tokens are read, so that the layout holds the numbers just drawn.
        std::vector<int>& values = m_Level.preLayout.emplace_back();
        for (const CellData& cell : line.m_CellDataArray)
            values.push_back(cell.m_Value);
    }
}

void DrawnBoard::ReadCell(CellData& cell, std::string_view token)
{
    const char head = token.front();
    if (const std::optional<PlanetKind> kind = KindOf<PlanetKind>(BodyLetters, head))
    {
        PlanetConfig& body = m_Level.planetDic[*kind].emplace_back(*kind, cell.m_Pos, 1, -1);
        // Y3 sets the target to 3; a letter with no number keeps the target that the config was
        // built with. Marks after a body letter are not read.
        body.targetNum = Strings::ParseInt(token.substr(1)).value_or(body.targetNum);
        return;
    }

    // Stones go only to the level's list, and a digit becomes its value by subtraction. The cell
    // is replaced here, before its marks are read, because replacing it later would wipe them.
    if (head == 'S')
        m_Level.stoneList.push_back(cell.m_Pos);
    else if (head != '_')
        cell = CellData(cell.m_Pos, head == '.' ? Digits::Five : head - '0', head == '.');
    for (const char mark : token.substr(1))
        ReadMark(cell, mark);

    // Plain ice is counted over the whole token and added once, so 4ii makes one item of two
    // plies. ReadMark passes over the i.
    if (const int plies = std::ranges::count(token, 'i'))
        m_Level.AddIceItem(IceType::Ice, cell.m_Pos, plies);
}

void DrawnBoard::ReadMark(CellData& cell, char mark)
{
    if (const std::optional<GrassType> grass = KindOf<GrassType>(GrassLetters, mark))
        m_Level.AddGrassItem(*grass, cell.m_Pos);
    if (const std::optional<FindType> prop = KindOf<FindType>(PropLetters, mark))
        cell.SetFindType(*prop);
    if (const std::optional<FireFlyType> fireFly = KindOf<FireFlyType>(FireFlyLetters, mark))
    {
        cell.SetFireFlyType(*fireFly);
        m_Level.fireFlyDic[*fireFly] = 1;
    }

    switch (mark)
    {
    case '\'': return cell.SetIsFind(true);
    case 'l': return m_Level.AddIceItem(IceType::LeafY, cell.m_Pos, 1);
    case 'd': return m_Level.AddIceItem(IceType::DirectionIce, cell.m_Pos, 1);
    case 'o': return m_Level.AddFlipItem(cell.m_Pos, FlipType::Floor);
    case '~': return m_Level.AddFlipItem(cell.m_Pos, FlipType::Infinite);
    case 'w': return cell.SetIsGhostWeb(true);
    // X is in PropLetters as well, so the find type has been set by the time this runs.
    case 'X': return cell.SetElimCross(0);
    default: return;
    }
}

std::unique_ptr<ArcadeCollectHistory> DrawnBoard::Start()
{
    std::vector<std::string> lineTexts;
    std::vector<SavedObstacles::FireFly> fireFlies;
    CellList webs;
    for (LineData& line : m_Lines)
    {
        lineTexts.push_back(line.ToString());
        for (CellData& cell : line.m_CellDataArray)
        {
            if (cell.m_FireFlyType != FireFlyType::None)
                fireFlies.push_back({cell.m_FireFlyType, cell.m_Pos});
            if (cell.m_IsGhostWeb)
                webs.push_back(&cell);
        }
    }

    // Earlier progress goes first, then this drawing's obstacles are stored, and the rules are
    // built last, when the store holds this board alone.
    SavedLevel::DropProgress();
    SavedObstacles::WriteFireFlies(fireFlies);
    SavedObstacles::WriteWebs(webs);
    return std::make_unique<ArcadeCollectHistory>(m_Level, "0|0|" + Strings::Join(lineTexts, ";"));
}

std::string DrawnBoard::Of(const ArcadeCollectHistory& rules)
{
    std::vector<std::string> lines;
    for (const int lineIndex : rules.m_ShowIndexList)
    {
        std::vector<std::string> cells;
        for (const CellData& cell : rules.GetLineData(lineIndex)->m_CellDataArray)
            cells.push_back(DrawCell(rules, cell));
        // Trailing blank cells are cut to match short drawn lines: "1 2 _ _" becomes "1 2". An
        // entirely blank line still adds an empty text, so the slashes keep the line count.
        while (!cells.empty() && cells.back() == "_")
            cells.pop_back();
        lines.push_back(Strings::Join(cells, " "));
    }
    return Strings::Join(lines, " / ");
}
