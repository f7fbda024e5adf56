#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Packs data for storage or transport. Unpacking gives nothing for data that is damaged.
class GZipUtils
{
public:
    // Texts by column name, and rows by table name.
    using DataRow = std::map<std::string, std::string>;
    using DataSet = std::map<std::string, std::vector<DataRow>>;

    static std::string Compress(std::string_view bytes);
    static std::optional<std::string> Decompress(std::string_view bytes);

    // The packed form is Base64, and an empty text stays empty.
    static std::string GZipCompressString(std::string_view text);
    static std::optional<std::string> GZipDecompressString(std::string_view packed);

    // Unpacks XML in which each element under the root is a row of the table of its name; a row's attributes and
    // elements are its columns.
    static std::optional<DataSet> GetDatasetByString(std::string_view packed);
};
