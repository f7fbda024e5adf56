#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packing and digests of binary data, which is held in strings.
namespace Bytes
{
std::string Gzip(std::string_view data);
// Nothing if the data is damaged, cut short or unpacks to more than any of our files could hold.
std::optional<std::string> Gunzip(std::string_view packed);

std::string ToBase64(std::string_view data);
// Blanks and line breaks are skipped.
std::optional<std::string> FromBase64(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
} // namespace Bytes
