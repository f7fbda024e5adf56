/*
 * Turns Arabic text into its visual form and breaks it into lines that fit a label. Placeholders
 * are swapped for single private-use characters before shaping and swapped back afterwards, so the
 * shaper cannot tear them apart. To find the line breaks, the words are put into reading order,
 * laid out on a real label or on a clone of it, read back line by line and reversed again. Texts
 * with size tags have their own helpers, which keep the tags out of the shaping or repeat them
 * around each word.
 */
#include "app/localisation/ArabicFixerCore.h"

#include "app/localisation/TextClonePanel.h"
#include "engine/core/Strings.h"
#include "engine/text/Arabic.h"
#include "engine/text/Markup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace
{
// Inclusive: the loops below run from 0 to 10, which makes eleven placeholders.
constexpr int LastPlaceholder = 10;
constexpr std::string_view SizeOpening = "<Size=";
constexpr std::string_view SizeClosing = "</Size>";

std::string Placeholder(int index)
{
    return "{" + std::to_string(index) + "}";
}

// One private-use character each, so that neighbours cannot run together and no real text is mistaken for one.
std::string GetSpecialStr(int index)
{
    constexpr char32_t FirstPrivateUse = U'\uE000';
    // Index 0 gives U+E000 and index 10 gives U+E00A. Both replacing functions rely on this same
    // mapping.
    return Strings::EncodeUtf8(FirstPrivateUse + index);
}

std::string ReverseWords(std::string_view line)
{
    // Empty pieces are dropped, so a run of spaces shrinks to one and spaces at the ends vanish.
    std::vector<std::string> words = Strings::Split(line, ' ', Strings::Empties::Drop);
    std::ranges::reverse(words);
    return Strings::Join(words, " ");
}

// Only the words within a line change places; the lines keep their order.
std::string ReverseWordsOfEachLine(const std::vector<std::string>& lines)
{
    std::vector<std::string> reversed;
    reversed.reserve(lines.size());
    for (const std::string& line : lines)
        reversed.push_back(ReverseWords(line));
    return Strings::Join(reversed, "\n");
}

// The lines into which the label has wrapped its text, with their tags.
std::vector<std::string> LaidOutLines(const Text& label)
{
    const Markup whole = Markup::Parse(label.GetText());
    std::vector<std::string> lines;
    for (const TextLayout::Line& laidOut : label.Layout().m_Lines)
    {
        Markup line;
        // The layout's indices count characters without tags, and m_End is exclusive. Each
        // character takes its style along, so a style that spans a wrap is written out again on
        // both lines.
        for (int i = laidOut.m_First; i < laidOut.m_End; ++i)
            line.Append(whole.m_Characters[i], whole.m_Styles[i]);
        lines.push_back(line.ToString());
    }
    return lines;
}

// A shaped line has its first word at the right. Put into reading order, the words wrap at the right places; each
// wrapped line is then turned round again.
std::string BreakIntoLines(Text& measure, std::string_view shaped)
{
    // Overwrites the text of the measuring label. For example, "C B A" is set as "A B C"; if the
    // box wraps after B, the lines "A B" and "C" come back as "B A" and "C".
    measure.SetText(ReverseWordsOfEachLine(Strings::Split(Markup::Parse(shaped).ToString(), '\n')));
    // The lines are read from the layout, which must first be brought up to date with the new
    // text.
    Layout::RebuildNow(measure);
    std::string result = ReverseWordsOfEachLine(LaidOutLines(measure));
    // Cuts line breaks off the end. If the text holds nothing else, the search gives npos, npos +
    // 1 wraps to 0, and the whole string is erased.
    result.erase(result.find_last_not_of('\n') + 1);
    return result;
}
} // namespace

bool ArabicFixerCore::CanFix()
{
    return Localization::IsRightToLeft() && Localization::Current().m_Name == "Arabic";
}

std::string ArabicFixerCore::FixString(std::string_view text, bool showTashkeel, bool useHinduNumbers)
{
    return CanFix() ? ReductionSpecialString(Fix(text, showTashkeel, useHinduNumbers)) : std::string(text);
}

std::string ArabicFixerCore::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers)
{
    return Arabic::ToVisual(ReplaceSpecialString(text), {showTashkeel, useHinduNumbers});
}

void ArabicFixerCore::FixLine(Text& label, std::string_view text, bool fixString)
{
    // Shaping here keeps the marks and the Western digits. Outside Arabic, FixString returns the
    // text as it came.
    const std::string shaped = fixString ? FixString(text, true, false) : std::string(text);
    if (!CanFix() || !Arabic::IsVisual(shaped))
    {
        label.SetText(shaped);
        return;
    }

    // An active label can be measured on itself, since its final text replaces the trial text
    // straight away. An inactive one is measured on an active clone.
    if (label.IsActive())
    {
        label.SetText(BreakIntoLines(label, shaped));
    }
    else
    {
        TextClonePanel& panel = TextClonePanel::Instance();
        // The shaped text serves as the clone's key, so the same string must be passed to
        // RemoveText once the result has been taken.
        label.SetText(BreakIntoLines(panel.CloneText(label, shaped), shaped));
        panel.RemoveText(shaped);
    }
    Layout::RebuildNow(label);
}

std::string ArabicFixerCore::ReplaceSpecialString(std::string_view text)
{
    std::string result(text);
    // The closing brace is part of the search text, so "{1}" does not match inside "{10}" and the
    // order of the replacements does not matter.
    for (int i = 0; i <= LastPlaceholder; ++i)
        result = Strings::Replace(result, Placeholder(i), GetSpecialStr(i));
    return result;
}

std::string ArabicFixerCore::ReductionSpecialString(std::string_view text)
{
    std::string result(text);
    for (int i = 0; i <= LastPlaceholder; ++i)
        result = Strings::Replace(result, GetSpecialStr(i), Placeholder(i));
    return result;
}

std::vector<std::string> ArabicFixerCore::FixFontSize(std::string_view text)
{
    // A failed find gives npos, and a search that starts at npos fails too. Testing the last
    // result therefore covers a missing opening, a missing '>' and a missing closing tag.
    const size_t opening = text.find(SizeOpening);
    const size_t openingEnd = text.find('>', opening);
    const size_t closing = text.find(SizeClosing, openingEnd);
    if (closing == std::string_view::npos)
        return Strings::Split(text, ' ');

    const std::string_view tag = text.substr(opening, openingEnd + 1 - opening);
    // "Score <Size=40>10 20</Size> pts" becomes "Score", "<Size=40>10</Size>",
    // "<Size=40>20</Size>" and "pts". Only the first pair of tags is treated this way.
    std::vector<std::string> words = Strings::Split(text.substr(openingEnd + 1, closing - openingEnd - 1), ' ');
    for (std::string& word : words)
        if (!word.empty())
            word = Format("{0}{1}{2}", tag, word, SizeClosing);
    return Strings::Split(Format("{0}{1}{2}", text.substr(0, opening), Strings::Join(words, " "),
                                 text.substr(closing + SizeClosing.size())),
                          ' ');
}

std::string ArabicFixerCore::FixScoreFontSize(std::string_view text, bool showTashkeel, bool useHinduNumbers)
{
    if (!Strings::Contains(text, SizeClosing))
        return Fix(text, showTashkeel, useHinduNumbers);

    std::string result;
    while (!text.empty())
    {
        const size_t tagStart = std::min(text.find('<'), text.size());
        // Without a further tag, both positions end up at the size of the text and the loop
        // finishes. In "12<Size=40>34</Size>" the first round has tagStart 2 and tagEnd 11: "12"
        // is shaped, the tag is copied and "34</Size>" remains.
        const size_t tagEnd = std::min(text.find('>', tagStart), text.size() - 1) + 1;
        result += Fix(text.substr(0, tagStart), showTashkeel, useHinduNumbers);
        result += text.substr(tagStart, tagEnd - tagStart);
        text.remove_prefix(tagEnd);
    }
    return result;
}
