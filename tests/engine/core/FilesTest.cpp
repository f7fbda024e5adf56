/*
 * Covers file writes, the log file, layered resource folders and locale names. Resource files hold
 * their own relative path as content, so the text read back tells which folder it came from.
 */
#include "engine/core/Files.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "support/GlobalsTest.h"

#include <gmock/gmock.h>

using namespace testing;
using FilesTest = GlobalsTest;
using DeviceTest = GlobalsTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldContent)
{
    const std::string path = Paths::InDataFolder("deep/file");
    ASSERT_TRUE(Files::Write(path, "old"));
    // This makes `path.new` a folder, which blocks the write that goes by way of that name.
    Files::Write(path + ".new/in-the-way", "");

    EXPECT_FALSE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Files::Read(Paths::InDataFolder("deep")), std::nullopt);
}

TEST_F(FilesTest, ABoundedFileKeepsOneOlderGeneration)
{
    const std::string path = Paths::InDataFolder("log");
    // With a limit of 4, aabb fits; cc moves it to .1 and starts afresh, and ee moves ccdd there,
    // over aabb.
    for (const char* line : {"aa", "bb", "cc", "dd", "ee"})
        Files::AppendBounded(path, line, 4);

    EXPECT_EQ(Files::Read(path), "ee");
    EXPECT_EQ(Files::Read(path + ".1"), "ccdd");
}

TEST_F(FilesTest, TheLogFileAlsoGetsWhatWasSaidBeforeItOpened)
{
    Log::Warning("early");
    Log::Open(Paths::DataFolder(), Log::Output::File);
    Log::Info("late");
    EXPECT_THAT(*Files::Read(Paths::InDataFolder("moonsum.log")), MatchesRegex(".* warning: early\n.* info: late\n"));
}

TEST_F(FilesTest, ResourcesComeFromTheLatestFolderAndNeverFromOutside)
{
    for (const char* file : {"a/data/Probe/one.txt", "a/data/Probe/two.txt", "b/data/Probe/one.txt", "secret.txt"})
        Files::Write(Paths::InDataFolder(file), file);
    Resources::AddFolder(Paths::InDataFolder("a"));
    Resources::AddFolder(Paths::InDataFolder("b"));

    EXPECT_EQ(Resources::LoadText("Probe/one"), "b/data/Probe/one.txt");
    EXPECT_THAT(Resources::List("data/Probe"), ElementsAre("data/Probe/one.txt", "data/Probe/two.txt"));
    // From a/data or b/data this leads to secret.txt, which does exist, so it is not refused for
    // want of a file.
    EXPECT_EQ(Resources::LoadText("../../secret"), std::nullopt);
    // Neither added folder holds it, so folders known before them must still be searched.
    EXPECT_TRUE(Resources::Locate("settings.json"));
}

TEST_F(DeviceTest, ReadsLanguageAndCountryFromALocaleName)
{
    const char* cases[][3] = {{"pt_BR.UTF-8", "pt", "BR"}, {"de@euro", "de", ""}, {"C.UTF-8", "en", ""}};
    for (const auto& [locale, language, country] : cases)
    {
        Device::SetLocale(locale);
        EXPECT_EQ(Device::Language(), language);
        EXPECT_EQ(Device::Country(), country);
    }
    // Still the locale of the last case, C, which falls back to English.
    EXPECT_EQ(Device::LanguageName(), "English");
}
