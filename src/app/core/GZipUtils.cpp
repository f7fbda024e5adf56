/*
 * Packs text as gzip inside Base64 and unpacks it in the reverse order, up to reading the result
 * as XML tables. Each unpacking step passes an empty optional on, so a failure at any stage
 * reaches the caller as no value.
 */
#include "app/core/GZipUtils.h"

#include "engine/core/Bytes.h"

#include <pugixml.hpp>

namespace
{
GZipUtils::DataRow ReadRow(const pugi::xml_node& element)
{
    GZipUtils::DataRow row;
    for (const pugi::xml_attribute& column : element.attributes())
        row[column.name()] = column.value();
    // Elements are read after attributes, so where both have the same name the element's text
    // wins.
    for (const pugi::xml_node& column : element.children())
    {
        if (column.type() == pugi::node_element)
            row[column.name()] = column.text().get();
    }
    return row;
}
} // namespace

std::string GZipUtils::Compress(std::string_view bytes)
{
    return Bytes::Gzip(bytes);
}

std::optional<std::string> GZipUtils::Decompress(std::string_view bytes)
{
    return Bytes::Gunzip(bytes);
}

std::string GZipUtils::GZipCompressString(std::string_view text)
{
    return text.empty() ? std::string() : Bytes::ToBase64(Compress(text));
}

std::optional<std::string> GZipUtils::GZipDecompressString(std::string_view packed)
{
    // Matches the packing side, where empty text stays empty, so this counts as a success and not
    // as damaged data.
    if (packed.empty())
        return std::string();
    const std::optional<std::string> bytes = Bytes::FromBase64(packed);
    return bytes ? Decompress(*bytes) : std::nullopt;
}

std::optional<GZipUtils::DataSet> GZipUtils::GetDatasetByString(std::string_view packed)
{
    const std::optional<std::string> xml = GZipDecompressString(packed);
    pugi::xml_document document;
    // The missing text is tested first, as the parser call reads through the optional.
    if (!xml || !document.load_buffer(xml->data(), xml->size()))
        return std::nullopt;

    DataSet tables;
    for (const pugi::xml_node& row : document.document_element().children())
    {
        // Skips comments and loose text. A root holding item, item and shop gives a table item
        // with two rows, in document order, and a table shop with one.
        if (row.type() == pugi::node_element)
            tables[row.name()].push_back(ReadRow(row));
    }
    return tables;
}
