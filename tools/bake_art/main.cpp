// Bakes the SVG files in and below a folder into one sprite pack. The build runs it; see cmake/content/Art.cmake.

#include "SpriteBaker.h"

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::vector<fs::path> FindPictures(const fs::path& folder)
{
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            pictures.push_back(entry.path());
    // Folders are walked in no fixed order. Sorting gives the pack the same order of sprites on
    // every run.
    std::ranges::sort(pictures);
    return pictures;
}

BakedSprite BakeNamed(const SpriteBaker& baker, const fs::path& picture, const fs::path& folder)
{
    BakedSprite sprite = baker.Bake(picture);
    // The name keeps its subfolders but loses the extension: "ui/button.svg" below the folder
    // becomes "ui/button".
    const std::string name = picture.lexically_relative(folder).replace_extension();
    // An equal length is refused too, so at least one element of the array is left after the name.
    if (name.size() >= sprite.m_Record.m_Name.size())
        throw std::runtime_error("the name is too long");
    std::ranges::copy(name, sprite.m_Record.m_Name.begin());
    return sprite;
}

// Reports every picture that fails, and then gives nothing.
std::optional<std::vector<BakedSprite>> BakeFolder(const SpriteBaker& baker, const fs::path& folder)
{
    const std::vector<fs::path> pictures = FindPictures(folder);
    std::vector<BakedSprite> sprites(pictures.size());
    std::atomic<size_t> next = 0;
    std::atomic<bool> hasFailed = false;
    const auto work = [&] {
        // Each index is handed out once, so a slot of `sprites` has a single writer and needs no
        // lock. A worker stops when it draws an index past the end.
        for (size_t i = next++; i < pictures.size(); i = next++)
        {
            // An exception that left the thread's function would terminate the program, so it is
            // caught here and the worker goes on to the next picture.
            try
            {
                sprites[i] = BakeNamed(baker, pictures[i], folder);
            }
            catch (const std::exception& error)
            {
                std::fprintf(stderr, "%s: error: %s\n", pictures[i].c_str(), error.what());
                hasFailed = true;
            }
        }
    };

    // Half of the cores, since the rest of the build runs beside this.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency() / 2));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    // Destroying a jthread joins it. This has to come before `hasFailed` is read and `sprites` is
    // moved, as the workers use both by reference.
    workers.clear();
    return hasFailed ? std::nullopt : std::optional(std::move(sprites));
}

std::string Pack(const std::vector<BakedSprite>& sprites)
{
    std::string index = BytesOf(SpritePack::Header{.m_Count = static_cast<uint32_t>(sprites.size())});
    // The final size of the index is worked out ahead, because the offsets need it while the index
    // is still growing.
    const size_t indexBytes = index.size() + sprites.size() * sizeof(SpritePack::Record);
    std::string frames;
    for (const BakedSprite& sprite : sprites)
    {
        SpritePack::Record record = sprite.m_Record;
        // Offsets turn from the sprite's own frames to the whole pack. If the first sprite has 100
        // bytes of frames, a level at 0 in the second lands at indexBytes + 100. `frames` must
        // therefore grow only after this loop.
        for (SpritePack::Level& level : record.m_Levels)
            level.m_Offset += static_cast<uint32_t>(indexBytes + frames.size());
        index += BytesOf(record);
        frames += sprite.m_Frames;
    }
    return index + frames;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || !fs::is_directory(argv[2]))
    {
        std::fputs("usage: moonsum-bake-art RSVG-CONVERT FOLDER PACK CACHE-FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const auto sprites = BakeFolder(SpriteBaker(argv[1], argv[4]), argv[2]);
    if (!sprites)
        return EXIT_FAILURE;
    if (!ReplaceFile(argv[3], Pack(*sprites)))
    {
        std::perror(argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
