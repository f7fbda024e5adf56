/*
 * Packs and unpacks gzip, turns bytes into Base64 and back, and gives an MD5 digest as hex text.
 * The functions work on whole strings in memory and share no state. Both decoders return nothing
 * for input that they cannot read to its end.
 */
#include "engine/core/Bytes.h"

#include <md5.h>
#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>

namespace
{
// Added to zlib's window size, this asks for the gzip header and trailer.
constexpr int GzipFraming = 16;
constexpr int DefaultMemoryLevel = 8;
constexpr size_t ChunkBytes = 16 << 10;
constexpr size_t MaxUnpackedBytes = 64 << 20;

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerLetter = 6;
constexpr int BitsPerByte = 8;
constexpr uint32_t LetterMask = (1 << BitsPerLetter) - 1;

const uint8_t* BytesOf(std::string_view data)
{
    return reinterpret_cast<const uint8_t*>(data.data());
}
} // namespace

std::string Bytes::Gzip(std::string_view data)
{
    z_stream stream{.next_in = BytesOf(data), .avail_in = static_cast<uInt>(data.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + GzipFraming, DefaultMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so one call with Z_FINISH is enough
    // and the surplus is cut off afterwards.
    std::string packed(deflateBound(&stream, data.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Bytes::Gunzip(std::string_view packed)
{
    z_stream stream{.next_in = BytesOf(packed), .avail_in = static_cast<uInt>(packed.size())};
    int status = inflateInit2(&stream, MAX_WBITS + GzipFraming);
    std::string data;
    // Input that breaks off ends the loop with an error status from inflate. Data that reaches the
    // size limit before its end leaves the status at Z_OK. Neither is Z_STREAM_END, so both give
    // nothing.
    while (status == Z_OK && data.size() < MaxUnpackedBytes)
    {
        data.resize(stream.total_out + ChunkBytes);
        // Growing the string may move it, so the output pointer is set anew each round, right
        // behind the bytes written so far.
        stream.next_out = reinterpret_cast<Bytef*>(data.data() + stream.total_out);
        stream.avail_out = ChunkBytes;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    data.resize(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return data;
}

std::string Bytes::ToBase64(std::string_view data)
{
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : data)
    {
        // Bits already used stay above bitCount until they are shifted out at the top; LetterMask
        // keeps them from the letters. For "M", which is 77, the first letter is 77 >> 2 = 19, a
        // T, and 2 bits are left.
        bits = bits << BitsPerByte | byte;
        for (bitCount += BitsPerByte; bitCount >= BitsPerLetter; bitCount -= BitsPerLetter)
            text += Base64Alphabet[bits >> (bitCount - BitsPerLetter) & LetterMask];
    }
    // The last 2 or 4 bits are filled up with zeros on the right. After "M", 01 becomes 010000 =
    // 16, a Q, and padding makes it "TQ==".
    if (bitCount > 0)
        text += Base64Alphabet[bits << (BitsPerLetter - bitCount) & LetterMask];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::optional<std::string> Bytes::FromBase64(std::string_view text)
{
    std::string data;
    uint32_t bits = 0;
    int bitCount = 0;
    // Padding is cut off only at the end; an equals sign further in is not in the alphabet and
    // fails. Text of nothing but padding and white space gives empty data, as npos + 1 is 0.
    for (const char letter : text.substr(0, text.find_last_not_of("= \t\r\n") + 1))
    {
        if (std::string_view(" \t\r\n").find(letter) != std::string_view::npos)
            continue;
        const size_t value = Base64Alphabet.find(letter);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << BitsPerLetter | static_cast<uint32_t>(value);
        bitCount += BitsPerLetter;
        if (bitCount >= BitsPerByte)
        {
            bitCount -= BitsPerByte;
            // The cast keeps the lowest 8 bits. "TQ" gives 19 * 64 + 16 = 1232, and 1232 >> 4 = 77
            // is "M" again; the 4 spare bits are dropped unchecked.
            data += static_cast<char>(bits >> bitCount);
        }
    }
    // One letter alone cannot hold a byte.
    if (bitCount == BitsPerLetter)
        return std::nullopt;
    return data;
}

std::string Bytes::Md5Hex(std::string_view data)
{
    // The length includes the closing zero. The returned pointer leads into this array and is
    // copied into the string before the array goes.
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(BytesOf(data), data.size(), digest);
}
