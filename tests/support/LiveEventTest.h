#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/storage/PlayerDataModule.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <map>

// For the rules of a live event: a player in Berlin with a saved game that outlasts restarts, on a release build's
// clocks. Summer time there begins on 2025-03-30 and ends on 2025-10-26, both Sundays.
class LiveEventTest : public SceneTest
{
protected:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static DateTime At(std::string_view localTime) { return DateTime::Parse(localTime).value(); }

    // Closes the game if it runs, and starts it at that time. Offline, trusted time never comes.
    void Boot(std::string_view localTime);
    void BootOffline(std::string_view localTime);
    // Lets time pass without frames.
    static void SkipTo(std::string_view localTime);
    // Puts Normal mode that many levels from its start.
    static void SetProgress(int progress);
    // It holds over restarts.
    void SetRemote(const std::string& key, const Json& value);

    // What has been granted since the last start or the last call: "Coin 100, Bomb 1, BoostLimit 30".
    std::string TakeGains();
    static std::string Describe(const std::vector<RewardInfo>& rewards);
    // The latest analytics event of that name has these parameters, beside those that every event has.
    static void ExpectReported(std::string_view eventName, std::initializer_list<JsonMember> parameters);

private:
    TempFolder m_SavedGame;
    Json m_RemoteValues;
    std::map<RewardType, int> m_Stock;
};
