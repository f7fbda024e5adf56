/*
 * Stores one value of each kind through the typed setters, compares the text under each key, and
 * reads the values back through the typed getters. A second test reads an absent key and then a
 * malformed one, to pin down which getters return the caller's default and which return a fixed
 * value.
 */
#include "app/storage/PlayerPrefsUtil.h"

#include "app/definitions/RewardInfo.h"
#include "engine/core/Log.h"
#include "support/SceneTest.h"

using PlayerPrefsUtilTest = SceneTest;
using Prefs = PlayerPrefsUtil;

TEST_F(PlayerPrefsUtilTest, EachKindHasOneStoredForm)
{
    const DateTime date(2025, 3, 10, 14, 30, 5);
    const RewardInfo reward{RewardType::BombLimit, 600};
    Prefs::SetBool("bool", true);
    Prefs::SetDouble("double", 0.1);
    // The stored form stops at whole seconds, so the extra 400 milliseconds are lost and the date
    // read back equals the original.
    Prefs::SetDateTime("date", date.AddMilliseconds(400));
    Prefs::SetIntList("ints", {3, -4});
    Prefs::Set("record", reward);
    Prefs::SetVector2("Pos", {1.5f, -2});

    const std::pair<const char*, const char*> forms[] = {
        {"bool", "1"},
        {"double", "0.1"},
        {"date", "2025-03-10 14:30:05"},
        {"ints", "3,-4"},
        {"record", R"({"m_RewardType":102,"m_Count":600,"m_Rate":0})"},
    };
    for (const auto& [key, text] : forms)
        EXPECT_EQ(Prefs::GetString(key), text);
    // A vector is split over several keys, and its y is a float under "Pos_2".
    EXPECT_EQ(Prefs::GetFloat("Pos_2"), -2);

    EXPECT_EQ(Prefs::GetDouble("double"), 0.1);
    EXPECT_EQ(Prefs::GetDateTime("date"), date);
    EXPECT_EQ(Prefs::GetIntList("ints"), (std::vector{3, -4}));
    EXPECT_EQ(Prefs::Get<RewardInfo>("record"), reward);
    EXPECT_EQ(Prefs::GetVector2("Pos"), (Vec2{1.5f, -2}));
}

TEST_F(PlayerPrefsUtilTest, WhatCannotBeReadFallsBackAndIsLogged)
{
    EXPECT_TRUE(Prefs::GetBool("key", true));
    EXPECT_EQ(Prefs::GetDouble("key", 5), 5);

    Prefs::SetString("key", "1,,b");
    EXPECT_FALSE(Prefs::GetBool("key", true));
    // Malformed text gives 0 here, while an absent key gave the default of 5; GetDecimal returns
    // its default for both.
    EXPECT_EQ(Prefs::GetDouble("key", 5), 0);
    EXPECT_EQ(Prefs::GetDecimal("key", 5), 5);
    EXPECT_EQ(Prefs::GetDateTime("key"), DateTime(1970, 1, 1));
    EXPECT_EQ(Prefs::Get("key", RewardInfo{RewardType::Undo, 2}).m_Count, 2);
    EXPECT_TRUE(Prefs::GetIntList("key").empty());
    // The empty entry between the two commas is dropped.
    EXPECT_EQ(Prefs::GetStringList("key"), (std::vector<std::string>{"1", "b"}));
    EXPECT_TRUE(Strings::Contains(Strings::Join(Log::RecentLines(), "\n"), "\"key\""));
}
