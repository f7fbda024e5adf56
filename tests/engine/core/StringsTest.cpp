/*
 * Pins down text helpers, UTF-8 handling and byte encodings. Number parsers give nothing unless
 * they can read the whole text, while the UTF-8 and percent decoders carry on and mark or keep
 * what is malformed.
 */
#include "engine/core/Strings.h"

#include "engine/core/Bytes.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPiecesUnlessToldNotTo)
{
    EXPECT_THAT(Strings::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Strings::Split(",a,,b,", ',', Strings::Empties::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Strings::Split("", ','), ElementsAre(""));
    EXPECT_THAT(Strings::Lines("a\r\n\nb\r"), ElementsAre("a", "b"));
    // What was put in is not searched again, or replacing a by aa would not end.
    EXPECT_EQ(Strings::Replace("aXXaa", "a", "aa"), "aaXXaaaa");
    EXPECT_EQ(Strings::Replace("ab", "", "x"), "ab");
}

TEST(Strings, ANumberIsTheWholeTextOrNothing)
{
    EXPECT_EQ(Strings::ParseInt(" +12\n"), 12);
    EXPECT_EQ(Strings::ParseLong("-8584597231234567890"), -8584597231234567890);
    EXPECT_EQ(Strings::ParseDouble("-1.5e2"), -150);
    EXPECT_EQ(Strings::ParseBool("TRUE "), true);
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_EQ(Strings::ParseInt(text), std::nullopt) << text;
    // 1e99 is well formed but beyond a float's range, and is refused rather than made infinite.
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_EQ(Strings::ParseFloat(text), std::nullopt) << text;
}

TEST(Strings, WorksOnWholeCodePoints)
{
    EXPECT_EQ(Strings::Utf8Length("aé月🌙"), 4);
    // The moon lies beyond U+FFFF and takes two UTF-16 units, so four code points count five.
    EXPECT_EQ(Strings::Utf16Length("aé月🌙"), 5);
    EXPECT_EQ(Strings::Utf8Cut("aé月🌙", 3), "aé月");
    EXPECT_EQ(Strings::ToUpper("луна 🌙"), "ЛУНА 🌙");
    // The sequence cut short after two bytes gives one replacement character, not two.
    EXPECT_EQ(Strings::DecodeUtf8("\xFFz\xE6\x9C"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(Strings::PercentEncode("a b&é~"), "a%20b%26%C3%A9~");
    // %zz and the short %2 are no escapes and stay as they are.
    EXPECT_EQ(Strings::PercentDecode("%zz%c3%A9%2"), "%zzé%2");
}

TEST(Bytes, MatchesThePublishedExamples)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"}};
    for (const auto& [data, text] : cases)
    {
        EXPECT_EQ(Bytes::ToBase64(data), text);
        EXPECT_EQ(Bytes::FromBase64(text + "\n"), data);
    }
    // A lone letter holds no whole byte, and nothing may follow the padding.
    for (const char* text : {"Z", "Zg==Zg==", "Zm9*"})
        EXPECT_EQ(Bytes::FromBase64(text), std::nullopt) << text;
    EXPECT_EQ(Bytes::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Bytes, GzipGoesThereAndBackAndNoticesDamage)
{
    const std::string data(100'000, 'm');
    std::string packed = Bytes::Gzip(data);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(Bytes::Gunzip(packed), data);
    EXPECT_EQ(Bytes::Gunzip(Bytes::Gzip("")), "");
    // The last byte belongs to the closing length field, so the data itself is still complete, yet
    // the result is nothing.
    packed.pop_back();
    EXPECT_EQ(Bytes::Gunzip(packed), std::nullopt);
}
