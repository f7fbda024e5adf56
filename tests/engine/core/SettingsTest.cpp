/*
 * Tests how settings are layered: the resource folder's file sets the defaults, the data folder's
 * file overrides them, and KEY=VALUE options override both. The fixture writes the first file
 * once; Load rewrites the second and then reads everything, so each case starts from its own text.
 * A mistake found on loading throws, while a mistaken read is logged.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StartError.h"
#include "support/GlobalsTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace testing;

class SettingsTest : public GlobalsTest
{
protected:
    SettingsTest()
    {
        // One key of each kind: the default decides what an override may hold.
        Files::Write(m_Resources.Path() + "/settings.json",
                     R"({"name":"a","ads.fail":false,"count":1,"delay":0.5,"urls":["x"]})");
        Resources::AddFolder(m_Resources.Path());
    }

    void Load(const std::string& file, const std::vector<std::string>& options)
    {
        Files::Write(m_Data.Path() + "/settings.json", file);
        Settings::Load(m_Data.Path(), options);
    }

    TempFolder m_Resources;
    TempFolder m_Data;
};

TEST_F(SettingsTest, OptionsOverrideTheDataFolderWhichOverridesTheDefaults)
{
    // A value starts after the first =, so name becomes 1=2, and a list is split at commas with
    // blanks trimmed. No option names delay, so the file's 3 stands.
    Load(R"({"count":2,"delay":3})", {"count=4", "name=1=2", "urls=device:clock, 7"});

    EXPECT_FALSE(Settings::Flag("ads.fail"));
    EXPECT_EQ(Settings::Float("delay"), 3);
    EXPECT_EQ(Settings::Int("count"), 4);
    EXPECT_EQ(Settings::Text("name"), "1=2");
    EXPECT_THAT(Settings::List("urls"), ElementsAre("device:clock", "7"));
    EXPECT_THAT(Log::TakeContentErrors(), IsEmpty());
}

TEST_F(SettingsTest, AMistakeIsNamedWithItsPlace)
{
    // The first four rows pair a faulty file with a good option, the last three an empty object
    // with a faulty option, so one mistake is met at a time.
    const struct
    {
        const char* file;
        const char* option;
        const char* message;
    } cases[] = {
        {"{\n,}", "count=1", "settings.json: parse error at line 2"},
        {"[]", "count=1", "settings.json: it must hold one object"},
        {R"({"cuont":1})", "count=1", "settings.json: there is no setting \"cuont\""},
        {R"({"urls":[1]})", "count=1", "\"urls\" must be a list, each item a text"},
        {"{}", "count=1.5", "--set count=1.5: \"count\" must be a whole number"},
        {"{}", "ads.fail=yes", "must be true or false"},
        {"{}", "count", "expected KEY=VALUE"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Load(each.file, {each.option}); }, ThrowsMessage<StartError>(HasSubstr(each.message)));
}

TEST_F(SettingsTest, ReadingAnUnknownKeyOrTheWrongKindIsOneContentError)
{
    // A repeated misread is reported once, so three reads give two errors.
    Settings::Int("cuont");
    Settings::Int("cuont");
    Settings::Int("name");
    EXPECT_THAT(Log::TakeContentErrors(), ElementsAre(HasSubstr("cuont"), HasSubstr("name")));
}
