/*
 * Splits text at blanks and reads single words as keyframes. Both hand out views into the caller's
 * text, which must outlive them.
 */
#include "engine/render/Keyframes.h"

std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;)
    {
        const size_t end = text.find_first_of(Blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::optional<KeyText> KeyText::Parse(std::string_view word)
{
    KeyText key{.m_Value = word};
    const size_t timeEnd = word.find(':');
    if (timeEnd == std::string_view::npos)
        return key;

    const size_t valueEnd = word.find(':', timeEnd + 1);
    // Cutting the end first keeps timeEnd valid: "0.5:2:InOutSine" becomes "0.5:2", then "2".
    // Without a second colon valueEnd is npos and the first cut keeps the whole word.
    key.m_Value = word.substr(0, valueEnd).substr(timeEnd + 1);
    if (!ParseField(word.substr(0, timeEnd), key.m_Time))
        return std::nullopt;
    if (valueEnd != std::string_view::npos && !ParseField(word.substr(valueEnd + 1), key.m_Ease))
        return std::nullopt;
    return key;
}
