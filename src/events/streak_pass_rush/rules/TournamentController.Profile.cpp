/*
 * Keeps the player's own row, with its name and avatar, both in memory and in storage. Setters
 * change the row first and then go through SaveSelf, which copies it into the leaderboard and
 * stores it, so that the row, its copy and the record agree. Name, portrait and frame also have
 * keys of their own, from which InitSelfData can rebuild the row. Names are checked separately,
 * before they are set.
 */
#include "events/streak_pass_rush/rules/TournamentController.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

namespace
{
constexpr auto DefaultName = "You";
constexpr auto DefaultPicture = "001";

bool IsNameCharacter(char32_t character)
{
    return Strings::IsLetter(character) || Strings::IsDigit(character) || character == '-';
}
} // namespace

void TournamentController::InitSelfData()
{
    Trace("init self data");
    selfLeaderboardData = {.score = 0,
                           .rank = LastPlace,
                           .name = PlayerPrefsUtil::GetString(GameDefine::UserName, DefaultName),
                           .photo = PlayerPrefsUtil::GetString(GameDefine::UserPortrait, DefaultPicture),
                           .photoFrame = PlayerPrefsUtil::GetString(GameDefine::UserFrame, DefaultPicture),
                           .isCurrentPlayer = true};
    SaveSelf();
}

void TournamentController::SaveSelf()
{
    // The row is replaced where it stands, without sorting. While the leaderboard is empty this
    // changes nothing, and just the record is written.
    std::ranges::replace_if(leadBoardDataList, &LeadBoardData::isCurrentPlayer, selfLeaderboardData);
    PlayerPrefsUtil::Set(GameDefine::LocalUserData, selfLeaderboardData);
}

void TournamentController::ResetPlayerPhoto(const std::string& photoId, const std::string& photoFrameId)
{
    selfLeaderboardData.photo = photoId;
    selfLeaderboardData.photoFrame = photoFrameId;
    PlayerPrefsUtil::SetString(GameDefine::UserFrame, photoFrameId);
    PlayerPrefsUtil::SetString(GameDefine::UserPortrait, photoId);
    SaveSelf();
}

// Both conditions count: a player who deliberately chose the default name has the key stored and
// is not asked again.
bool TournamentController::NeedsName() const
{
    return !PlayerPrefsUtil::Exists(GameDefine::UserName) && selfLeaderboardData.name == DefaultName;
}

void TournamentController::SetPlayerName(const std::string& name)
{
    // The name is taken as it comes, so callers have to run CheckNameValidity first.
    selfLeaderboardData.name = name;
    PlayerPrefsUtil::SetString(GameDefine::UserName, name);
    SaveSelf();
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::EnterName, name);
}

LanguageKey TournamentController::FindNameProblem(std::string_view name)
{
    // This has to come first, because all_of is true for an empty range and would let an empty
    // name through.
    if (name.empty())
        return LanguageKey::name_not_empty;
    if (!std::ranges::all_of(Strings::DecodeUtf8(name), IsNameCharacter))
        return LanguageKey::name_invalid_characters;
    // The limit counts UTF-16 units, so a letter that needs a surrogate pair uses up two of the
    // 20.
    return Strings::Utf16Length(name) > MaxNameLength ? LanguageKey::name_length : LanguageKey::None;
}

bool TournamentController::CheckNameValidity(std::string_view name)
{
    const LanguageKey problem = FindNameProblem(name);
    if (problem != LanguageKey::None)
        UIManager::Instance().ShowMessage(problem);
    return problem == LanguageKey::None;
}
