#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

// The application object: it starts the SDK, notices a new day, holds ads back from beginners and schedules the cloud
// save. The boot scene makes it and it lives to the end. What others call is static, so they also run without one.
class GameManager : public Component
{
public:
    // Null before the boot scene.
    static GameManager* Instance();

    // The board's state, for dialogs that behave differently during play.
    static GameState CurrentGameState();
    static void SetCurrentGameState(GameState state);
    static bool IsPC();
    static bool IsPad();

    // Whether the player has come far enough to be shown banners and interstitials.
    static bool CheckCanShowAD();
    static void ShowBanner(bool isShown);
    static void ShowInterstitial(std::string_view placement);

    // Saves to the cloud after `delay` seconds, unless a save is waiting already.
    static void DelaySaveGame(float delay);

    // Counts a new calendar day and renews what is offered once a day.
    static void CheckCrossDay();
    // The calendar days, after the first, on which the game was started.
    static int TotalGameDay();
    // Whole days since the first start; -1 if that was not recorded.
    static int ActiveDay();
    // Whether less than that time has passed since the first start; false if it was not recorded.
    static bool InDay(int days);
    static bool InHours(int hours);
    static bool IsFirstDayLogin();
    // Local time; now if it was not recorded.
    static DateTime GetFirstOpenTime();

    static void ShowHomeDialog() { ShowDailySignInDialog(); }
    // Unless today's gift has been claimed.
    static void ShowDailySignInDialog();
    // Ratings are asked for by RateDialog alone.
    static void ShowRateAppView() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void InitSDK();

    bool m_IsPC = false;
    bool m_IsPad = false;
    JobHandle m_SyncDataCoroutine;
};
