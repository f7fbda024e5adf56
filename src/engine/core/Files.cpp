#include "engine/core/Files.h"

#include "engine/core/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

File OpenForWriting(const std::string& path, const char* mode)
{
    Files::MakeFolder(Paths::Parent(path));
    return Open(path, mode);
}

bool Put(const File& file, std::string_view content)
{
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

template <class Walker>
std::vector<std::string> ListFiles(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (Walker entry(folder, error); !error && entry != Walker(); entry.increment(error))
    {
        if (std::error_code ignored; entry->is_regular_file(ignored))
            paths.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}
} // namespace

bool Files::Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool Files::IsFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path)
{
    const File file = Open(path, "rbe");
    if (!file)
        return std::nullopt;
    std::string content;
    char chunk[BUFSIZ];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
        content.append(chunk, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

bool Files::Write(const std::string& path, std::string_view content)
{
    const std::string draft = path + ".new";
    const File file = OpenForWriting(draft, "wbe");
    if (Put(file, content) && fsync(fileno(file.get())) == 0 && Move(draft, path))
        return true;
    unlink(draft.c_str());
    return false;
}

bool Files::AppendBounded(const std::string& path, std::string_view content, size_t maxBytes)
{
    std::error_code missing;
    const uintmax_t size = fs::file_size(path, missing);
    if (!missing && size + content.size() > maxBytes && !Move(path, path + ".1"))
        return false;
    return Put(OpenForWriting(path, "abe"), content);
}

bool Files::Move(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::Remove(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool Files::MakeFolder(const std::string& path)
{
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return IsFolder(path);
}

std::vector<std::string> Files::List(const std::string& folder)
{
    return ListFiles<fs::directory_iterator>(folder);
}

std::vector<std::string> Files::ListTree(const std::string& folder)
{
    return ListFiles<fs::recursive_directory_iterator>(folder);
}
