/*
 * Turns an SVG file into a sprite record with compressed frames, one for each level, and remembers
 * the result in a cache folder. Bake reads the text, looks for a cached sprite under a key made
 * from it, and otherwise has an outside converter draw a PNG, which MakeLevels trims, compresses
 * and halves again and again. Cache files are the raw bytes of the record followed by the frames,
 * the same layout that ReadCached takes apart. Failures to convert, decode or compress throw,
 * while failures of the cache do not.
 */
#include "SpriteBaker.h"

#include "Bitmap.h"
#include "SvgSource.h"

#include <cstring>
#include <fstream>
#include <md5.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <zstd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int CompressionLevel = 5;

// A file of this thread's own, which is gone afterwards.
struct ScratchFile
{
    explicit ScratchFile(const fs::path& stem) : m_Path(stem.string() + "." + std::to_string(gettid()) + ".tmp") {}
    ~ScratchFile() { unlink(m_Path.c_str()); }

    std::string m_Path;
};

// Empty if it cannot be read.
std::string ReadFile(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::string CacheKey(const std::string& svg)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(svg.data()), svg.size(), digest);
    // The pack version is part of the name, so files from another version are not found and the
    // sprite is baked anew.
    return std::to_string(SpritePack::Version) + "-" + digest;
}

std::optional<BakedSprite> ReadCached(const fs::path& path)
{
    const std::string bytes = ReadFile(path);
    BakedSprite sprite;
    if (bytes.size() < sizeof sprite.m_Record)
        return std::nullopt;
    std::memcpy(&sprite.m_Record, bytes.data(), sizeof sprite.m_Record);
    sprite.m_Frames = bytes.substr(sizeof sprite.m_Record);
    const SpritePack::Level& last = sprite.m_Record.m_Levels.back();
    // Frames are stored one after another, so the last level's end must be the total: offset 900
    // with 100 bytes needs exactly 1000. A file cut short counts as not cached.
    return sprite.m_Frames.size() == last.m_Offset + last.m_Bytes ? std::optional(sprite) : std::nullopt;
}

bool Run(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // The spawned program finds the end of its arguments by this null.
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // The status is zero only for a normal exit with code 0, so a child killed by a signal fails
    // too.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::string Compress(const Bitmap& bitmap)
{
    const size_t bytes = bitmap.Pixels().size() * SpritePack::BytesPerPixel;
    // Sized for the worst case, then cut down to what was written.
    std::string frame(ZSTD_compressBound(bytes), '\0');
    const size_t result = ZSTD_compress(frame.data(), frame.size(), bitmap.Pixels().data(), bytes, CompressionLevel);
    if (ZSTD_isError(result))
        throw std::runtime_error(ZSTD_getErrorName(result));
    frame.resize(result);
    return frame;
}

BakedSprite MakeLevels(const SvgSource& source, Bitmap bitmap)
{
    constexpr Vec2Int Rim{SpritePack::Rim, SpritePack::Rim};
    BakedSprite sprite{{{}, source.m_Size, source.m_Slices, bitmap.Size(), bitmap.IsOpaque()}};
    for (SpritePack::Level& level : sprite.m_Record.m_Levels)
    {
        const auto [position, size] = bitmap.UsedBox();
        // The rim is in the frame but not in the recorded box. With a rim of 1, a box of 10 at 4
        // is cut as 12 from 3, and Cut repeats the edge where that reaches outside.
        const std::string frame = Compress(bitmap.Cut({position - Rim, size + Rim + Rim}));
        // The offset is the length of the frames so far, so it must be taken before this frame is
        // appended.
        level = {position, size, static_cast<uint32_t>(sprite.m_Frames.size()), static_cast<uint32_t>(frame.size())};
        sprite.m_Frames += frame;
        bitmap = bitmap.Halved();
    }
    return sprite;
}
} // namespace

bool ReplaceFile(const fs::path& path, const std::string& content)
{
    std::error_code error;
    // An error here is not looked at, since opening the scratch file then fails and gives false.
    fs::create_directories(path.parent_path(), error);
    const ScratchFile scratch(path);
    // The rename puts the whole file in place in one step, so a reader sees the old content or the
    // new. The flush must come first: the stream is still open during the rename, and a write
    // error would otherwise go unnoticed.
    return std::ofstream(scratch.m_Path, std::ios::binary) << content << std::flush &&
           std::rename(scratch.m_Path.c_str(), path.c_str()) == 0;
}

SpriteBaker::SpriteBaker(std::string converter, fs::path cacheFolder)
    : m_Converter(std::move(converter)), m_CacheFolder(std::move(cacheFolder))
{
}

BakedSprite SpriteBaker::Bake(const fs::path& svg) const
{
    const std::string text = ReadFile(svg);
    const SvgSource source = SvgSource::Parse(text);
    const fs::path cachePath = m_CacheFolder / CacheKey(text);
    if (std::optional<BakedSprite> cached = ReadCached(cachePath))
        return std::move(*cached);

    BakedSprite sprite = MakeLevels(source, Rasterise(svg, source.m_Pixels));
    // A file that was saved again meanwhile must not be remembered under its old content.
    // A cache that cannot be written only costs time.
    if (ReadFile(svg) == text)
        ReplaceFile(cachePath, BytesOf(sprite.m_Record) + sprite.m_Frames);
    return sprite;
}

Bitmap SpriteBaker::Rasterise(const fs::path& svg, Vec2Int pixels) const
{
    // Named after the thread, so bakes that run side by side do not overwrite each other's
    // picture. It is removed even if the converter or the reading fails.
    const ScratchFile png(fs::current_path() / "sprite");
    if (!Run({m_Converter, "-w", std::to_string(pixels.x), "-h", std::to_string(pixels.y), "-o", png.m_Path, svg}))
        throw std::runtime_error(m_Converter + " failed");
    return Bitmap::ReadPng(png.m_Path);
}
