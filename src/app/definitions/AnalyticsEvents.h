/*
 * Holds event names as constants, so that a mistyped name fails to compile instead of starting a
 * new series in the reports. The value repeats the identifier letter for letter throughout,
 * unusual spellings and mixed case included, so a name seen in a report can be searched for in the
 * code as it stands. The constants point to string literals, which live for the whole run and
 * depend on no order of initialisation. The headings group them for the reader and have no effect
 * on the keys.
 */
#pragma once

// The names of analytics events. Reports are keyed on them, so their spelling never changes.
namespace AnalyticsEvents
{
// Retention and purchase days
inline constexpr auto test_level_num = "test_level_num";
inline constexpr auto ActiveOneDay = "ActiveOneDay";
inline constexpr auto ActiveThreeDay = "ActiveThreeDay";
inline constexpr auto ActiveSevenDay = "ActiveSevenDay";
// Small letters and a digit here, capitals and number words in the three Active keys above. A key
// put together from a day count could match aeo_purchase_day7 but not ActiveSevenDay.
inline constexpr auto aeo_purchase_day0 = "aeo_purchase_day0";
inline constexpr auto aeo_purchase_day7 = "aeo_purchase_day7";

// Home
inline constexpr auto Click_Home_Tutorial = "Click_Home_Tutorial";
inline constexpr auto Click_Home_Leaderboard = "Click_Home_Leaderboard";
inline constexpr auto Click_Home_Setting = "Click_Home_Setting";
inline constexpr auto Click_Home_Mode = "Click_Home_Mode";
inline constexpr auto Click_Home_TenRush = "Click_Home_TenRush";
inline constexpr auto Click_Home_Weekly_Bonus = "Click_Home_Weekly_Bonus";
// Show stands last here, first in keys such as Show_Free_Boost_UI, and after a leading Dialog_ in
// others. A report on what was displayed cannot be gathered by one prefix or one ending.
inline constexpr auto Home_Scene_Show = "Home_Scene_Show";

// Level
inline constexpr auto Click_Game_Tutorial = "Click_Game_Tutorial";
// Not the same key as aeo_tutorial_end further down. The two are separate series, so sending one
// does not count towards the other.
inline constexpr auto Tutorial_End = "Tutorial_End";
inline constexpr auto Arcade_Scene_Show = "Arcade_Scene_Show";
inline constexpr auto Play_Arcade_Game = "Play_Arcade_Game";
// Completing, failing and reviving have keys of their own instead of one key with an outcome. A
// rate, such as completions per game played, has to be worked out from several counts.
inline constexpr auto Arcade_Game_Complete = "Arcade_Game_Complete";
inline constexpr auto Arcade_Game_Fail = "Arcade_Game_Fail";
inline constexpr auto Arcade_Game_Revive = "Arcade_Game_Revive";
inline constexpr auto Stage_Complete = "Stage_Complete";
inline constexpr auto Click_Game_Back = "Click_Game_Back";

// Start-of-level booster
inline constexpr auto Click_EnterGame_Boost_Free = "Click_EnterGame_Boost_Free";
inline constexpr auto Click_EnterGame_Boost_Num = "Click_EnterGame_Boost_Num";
inline constexpr auto Click_EnterGame_Boost_Video = "Click_EnterGame_Boost_Video";
inline constexpr auto Click_EnterGame_Boost_Subscription_AD = "Click_EnterGame_Boost_Subscription_AD";
inline constexpr auto Click_EnterGame_No_Boost = "Click_EnterGame_No_Boost";
inline constexpr auto Click_EnterGame_Resume = "Click_EnterGame_Resume";
// There is no underscore after Boost here, so a filter on the prefix Click_EnterGame_Boost_ takes
// in the Free, Num, Video and Subscription_AD keys but leaves out this one and
// Click_EnterGame_No_Boost.
inline constexpr auto Click_EnterGame_BoostLocked = "Click_EnterGame_BoostLocked";
inline constexpr auto Click_EnterGame_Instructions = "Click_EnterGame_Instructions";
inline constexpr auto Show_Free_Boost_UI = "Show_Free_Boost_UI";
inline constexpr auto Show_Boost_Guide_UI = "Show_Boost_Guide_UI";

// Revive and failure
inline constexpr auto Revive_UI_Show = "Revive_UI_Show";
inline constexpr auto Click_Revive_Coin = "Click_Revive_Coin";
inline constexpr auto Click_Revive_Video = "Click_Revive_Video";
// The key ends its third word at Vide, while the one above has Video, and the string must keep
// that form to continue its series. The prefix Click_Revive_Vide covers both keys;
// Click_Revive_Video covers only the other.
inline constexpr auto Click_Revive_Vide_ADFree = "Click_Revive_Vide_ADFree";
inline constexpr auto Click_Revive_Vip = "Click_Revive_Vip";
inline constexpr auto Click_Revive_Close = "Click_Revive_Close";
inline constexpr auto Fail_UI_Show = "Fail_UI_Show";
inline constexpr auto Click_Fail_Retry = "Click_Fail_Retry";
inline constexpr auto Click_Fail_Close = "Click_Fail_Close";
inline constexpr auto Click_Revive_Product = "Click_Revive_Product";
// Failure is written out here, where the keys above say Fail. Click_Fail_Retry is a separate key,
// so a total of retries has to name both.
inline constexpr auto Click_Arcade_Failure_Retry = "Click_Arcade_Failure_Retry";
inline constexpr auto Click_Arcade_Failure_Home = "Click_Arcade_Failure_Home";

// Seven-day sign-in
inline constexpr auto DailySignIn_Show = "DailySignIn_Show";
inline constexpr auto Click_DailySignIn_Close = "Click_DailySignIn_Close";
inline constexpr auto Click_DailySignIn_SignIn = "Click_DailySignIn_SignIn";
inline constexpr auto Click_DailySignIn_TenPass = "Click_DailySignIn_TenPass";
inline constexpr auto Click_DailySignIn_Claim = "Click_DailySignIn_Claim";
inline constexpr auto Click_DailySignIn_ADFreePrivilege = "Click_DailySignIn_ADFreePrivilege";
inline constexpr auto Click_DailySignIn_DoubleVideo = "Click_DailySignIn_DoubleVideo";
// Without Click_ in front, this stays out of a count of taps. Click_DailySignIn_TenPass is the tap
// and this the success, so the two can be compared.
inline constexpr auto DailySignIn_TenPass_Success = "DailySignIn_TenPass_Success";

// Settings and language
inline constexpr auto Click_Setting_MusicSwitch = "Click_Setting_MusicSwitch";
// The name of a switch event does not tell which way the switch was turned. A report that needs
// the new state must get it from something other than the key.
inline constexpr auto Click_Setting_AudioSwitch = "Click_Setting_AudioSwitch";
inline constexpr auto Click_Setting_VibrationSwitch = "Click_Setting_VibrationSwitch";
inline constexpr auto Click_Setting_AutoHintSwitch = "Click_Setting_AutoHintSwitch";
inline constexpr auto Click_Setting_DragSwitch = "Click_Setting_DragSwitch";
inline constexpr auto Click_Setting_Volunteer_Translate = "Click_Setting_Volunteer_Translate";
inline constexpr auto Click_Setting_Language = "Click_Setting_Language";
inline constexpr auto Click_Setting_Tutorials = "Click_Setting_Tutorials";
inline constexpr auto Click_Setting_ContactUS = "Click_Setting_ContactUS";
// Privacy and Terms come back under Click_Subscription_Panel_ and Click_ADFreePrivilege_Dialog_.
// With a key for each place, a report can tell where the link was opened from the name alone;
// using this one elsewhere would lose that.
inline constexpr auto Click_Setting_Privacy = "Click_Setting_Privacy";
inline constexpr auto Click_Setting_Terms = "Click_Setting_Terms";
inline constexpr auto Click_Setting_Restore = "Click_Setting_Restore";
inline constexpr auto Click_Setting_Close = "Click_Setting_Close";
inline constexpr auto Click_Setting_Subs = "Click_Setting_Subs";
inline constexpr auto Dialog_Setting_Show = "Dialog_Setting_Show";
// This has no Click_ prefix, unlike Click_Setting_Language and Click_Language_Close around it, so
// a filter on clicks passes it by.
inline constexpr auto SwitchLanguage = "SwitchLanguage";
inline constexpr auto Click_Language_Close = "Click_Language_Close";
inline constexpr auto Dialog_Language_Show = "Dialog_Language_Show";

// Pause and mode
inline constexpr auto Click_Pause_Home = "Click_Pause_Home";
inline constexpr auto Click_Pause_Resume = "Click_Pause_Resume";
inline constexpr auto Click_Pause_Restart = "Click_Pause_Restart";
inline constexpr auto Dialog_Pause_Show = "Dialog_Pause_Show";
inline constexpr auto Click_Mode_Normal = "Click_Mode_Normal";
inline constexpr auto Click_Mode_Hero = "Click_Mode_Hero";
inline constexpr auto Click_Mode_Close = "Click_Mode_Close";
// Click_Mode_Hero is the beginning of this key. Match whole names when counting choices of the
// mode, or the taps on its guide are added to them.
inline constexpr auto Click_Mode_Hero_Guide = "Click_Mode_Hero_Guide";
inline constexpr auto Dialog_Mode_Show = "Dialog_Mode_Show";
inline constexpr auto Dialog_Hero_Rules_Show = "Dialog_Hero_Rules_Show";
inline constexpr auto Click_Hero_Rules_Close = "Click_Hero_Rules_Close";

// Video props and translation
inline constexpr auto Click_VideoProp_Video = "Click_VideoProp_Video";
inline constexpr auto Click_VideoProp_ADFree = "Click_VideoProp_ADFree";
inline constexpr auto Click_VideoProp_Coin = "Click_VideoProp_Coin";
inline constexpr auto Click_VideoProp_Close = "Click_VideoProp_Close";
// Coins running short has three keys: this one, Coin_Shop_Not_Enough and CoinNotEnough. They
// differ in form as well as in place, so no shared prefix or ending finds them all.
inline constexpr auto VideoProp_Coin_Not_Enough = "VideoProp_Coin_Not_Enough";
inline constexpr auto Dialog_VideoProp_Show = "Dialog_VideoProp_Show";
// ADFree and SkipAD are separate keys, both here and under Click_CatGift_Reward_. Swapping them
// still compiles, since both are plain strings, but moves counts from one series to the other.
inline constexpr auto Click_VideoProp_SkipAD = "Click_VideoProp_SkipAD";
inline constexpr auto Click_Volunteer_Translate_Email = "Click_Volunteer_Translate_Email";
inline constexpr auto Click_Volunteer_Translate_Close = "Click_Volunteer_Translate_Close";
inline constexpr auto Volunteer_Translate_Show = "Volunteer_Translate_Show";
inline constexpr auto SendAchievedLevelEvent = "SendAchievedLevelEvent";

// Shop, coins and rating
inline constexpr auto Click_ShopCart_Home = "Click_ShopCart_Home";
inline constexpr auto Click_ShopCart_ArcadeGame = "Click_ShopCart_ArcadeGame";
inline constexpr auto Click_Shop_Purchase = "Click_Shop_Purchase";
inline constexpr auto Click_Shop_Close = "Click_Shop_Close";
inline constexpr auto Shop_Buy_Prop = "Shop_Buy_Prop";
inline constexpr auto Click_Shop_FreeGift = "Click_Shop_FreeGift";
inline constexpr auto Click_Shop_StarGift = "Click_Shop_StarGift";
inline constexpr auto Click_Shop_Gift_Claim = "Click_Shop_Gift_Claim";
inline constexpr auto Coin_Shop_Enter = "Coin_Shop_Enter";
inline constexpr auto Coin_Shop_Buy = "Coin_Shop_Buy";
inline constexpr auto Coin_Shop_Not_Enough = "Coin_Shop_Not_Enough";
// CoinShop is one word here, but Coin_Shop_Enter, Coin_Shop_Buy and Coin_Shop_Not_Enough split it.
// A search for either form finds only part of the coin shop's events.
inline constexpr auto Click_CoinShop_FreeCoin = "Click_CoinShop_FreeCoin";
inline constexpr auto Click_FreeCoin_Video = "Click_FreeCoin_Video";
inline constexpr auto Click_FreeCoin_Close = "Click_FreeCoin_Close";
inline constexpr auto Dialog_FreeCoin_Show = "Dialog_FreeCoin_Show";
inline constexpr auto Click_Rate_Close = "Click_Rate_Close";
inline constexpr auto Click_Rate_Store = "Click_Rate_Store";
inline constexpr auto Click_Rate_Email = "Click_Rate_Email";
inline constexpr auto Dialog_Rate_Show = "Dialog_Rate_Show";

// Offers
inline constexpr auto RemoveAds_Notice_Show = "RemoveAds_Notice_Show";
inline constexpr auto Click_RemoveAds_Notice_Go = "Click_RemoveAds_Notice_Go";
inline constexpr auto Click_RemoveAds_Notice_Close = "Click_RemoveAds_Notice_Close";
inline constexpr auto Show_Subscription_Panel = "Show_Subscription_Panel";
inline constexpr auto Click_Subscription_Panel_Close = "Click_Subscription_Panel_Close";
inline constexpr auto Click_Subscription_Panel_Buy = "Click_Subscription_Panel_Buy";
inline constexpr auto Click_Subscription_Panel_Privacy = "Click_Subscription_Panel_Privacy";
inline constexpr auto Click_Subscription_Panel_Terms = "Click_Subscription_Panel_Terms";
// The subscription has three places, Panel, ShopItem and Revive, and each has a Show key and a Buy
// key. Keep such a pair together when adding a place, so that purchases can be set against views.
inline constexpr auto Show_Subscription_ShopItem = "Show_Subscription_ShopItem";
inline constexpr auto Click_Subscription_ShopItem_Buy = "Click_Subscription_ShopItem_Buy";
inline constexpr auto Show_Subscription_Revive = "Show_Subscription_Revive";
inline constexpr auto Click_Subscription_Revive_Buy = "Click_Subscription_Revive_Buy";
inline constexpr auto Show_ADFreePrivilege_Dialog = "Show_ADFreePrivilege_Dialog";
inline constexpr auto Click_ADFreePrivilege_Dialog_Close = "Click_ADFreePrivilege_Dialog_Close";
inline constexpr auto Click_ADFreePrivilege_Dialog_Buy = "Click_ADFreePrivilege_Dialog_Buy";
inline constexpr auto Click_ADFreePrivilege_Dialog_Privacy = "Click_ADFreePrivilege_Dialog_Privacy";
inline constexpr auto Click_ADFreePrivilege_Dialog_Terms = "Click_ADFreePrivilege_Dialog_Terms";
// The shop item has a Buy key but no matching Show key, unlike the subscription's shop item above.
// Its taps therefore have no count of views in this group to be divided by.
inline constexpr auto Click_ADFreePrivilege_ShopItem_Buy = "Click_ADFreePrivilege_ShopItem_Buy";

// Ten pass and stages
inline constexpr auto Show_TenPass_Panel = "Show_TenPass_Panel";
// Close comes first and Click_ is absent, so neither a filter on Click_ nor one on names ending in
// _Close finds this event.
inline constexpr auto Close_TenPass_Panel = "Close_TenPass_Panel";
inline constexpr auto TenPass_GetReward = "TenPass_GetReward";
inline constexpr auto Show_TenPassSale_Panel = "Show_TenPassSale_Panel";
inline constexpr auto TenPass_Level_Up = "TenPass_Level_Up";
inline constexpr auto Show_Explore_Panel = "Show_Explore_Panel";
inline constexpr auto Stage_Select = "Stage_Select";
inline constexpr auto Click_Stage_Instructions = "Click_Stage_Instructions";

// Stock ran out
inline constexpr auto CoinNotEnough = "CoinNotEnough";
// Each kind of item has its own key instead of sharing one with the item as a parameter. A new
// kind of item therefore needs a new constant, and a total of shortages is a sum over this group.
inline constexpr auto BombNotEnough = "BombNotEnough";
inline constexpr auto HammerNotEnough = "HammerNotEnough";
inline constexpr auto UndoNotEnough = "UndoNotEnough";
inline constexpr auto BoostNotEnough = "BoostNotEnough";
inline constexpr auto RocketNotEnough = "RocketNotEnough";

// Ten rush
inline constexpr auto Dialog_TenRush_Start_Show = "Dialog_TenRush_Start_Show";
inline constexpr auto Dialog_TenRush_Rules_Show = "Dialog_TenRush_Rules_Show";
inline constexpr auto Dialog_TenRush_End_Show = "Dialog_TenRush_End_Show";
// Rules, End and Start each have a Dialog_ key ending in Show and a Click_ key ending in Close.
// The word in the middle is what pairs them, so both halves must use the same one.
inline constexpr auto Click_TenRush_Rules_Close = "Click_TenRush_Rules_Close";
inline constexpr auto Click_TenRush_End_Close = "Click_TenRush_End_Close";
inline constexpr auto Click_TenRush_Start_Close = "Click_TenRush_Start_Close";
inline constexpr auto Click_TenRush_Start_Rush = "Click_TenRush_Start_Rush";
inline constexpr auto Click_TenRush_End_Claim = "Click_TenRush_End_Claim";

// Number carnival and cat gift
inline constexpr auto Click_NumberCarnival_Home_Btn = "Click_NumberCarnival_Home_Btn";
inline constexpr auto Click_NumberCarnival_Complete_Progress = "Click_NumberCarnival_Complete_Progress";
inline constexpr auto Click_NumberCarnival_Fail_NumberLose_Btn = "Click_NumberCarnival_Fail_NumberLose_Btn";
inline constexpr auto Click_NumberCarnival_Fail_NumberRevive_Btn = "Click_NumberCarnival_Fail_NumberRevive_Btn";
inline constexpr auto Click_NumberCarnival_Retry_NumberLose_Btn = "Click_NumberCarnival_Retry_NumberLose_Btn";
// Split over two lines for its length only; it is one key. It differs from the key above by the
// word Cancel, so picking the wrong one of the two would count a cancelled step as an accepted
// one.
inline constexpr auto Click_NumberCarnival_Retry_NumberLoseCancel_Btn =
    "Click_NumberCarnival_Retry_NumberLoseCancel_Btn";
inline constexpr auto NumberCarnival_Reward_Level = "NumberCarnival_Reward_Level";
inline constexpr auto Show_CatGift_Video = "Show_CatGift_Video";
// This whole name is also the beginning of the next two, so a prefix match adds the three together
// and an exact match gives this one alone.
inline constexpr auto Click_CatGift_Reward = "Click_CatGift_Reward";
inline constexpr auto Click_CatGift_Reward_ADFree = "Click_CatGift_Reward_ADFree";
inline constexpr auto Click_CatGift_Reward_SkipAD = "Click_CatGift_Reward_SkipAD";
// Not to be confused with Cat_Close, which names an interstitial placement and not an event.
inline constexpr auto CatGift_Close = "CatGift_Close";
inline constexpr auto Instructions_Dialog_Show = "Instructions_Dialog_Show";
inline constexpr auto Instructions_Dialog_Close = "Instructions_Dialog_Close";

// Ladders and dream-up
inline constexpr auto Click_EndlessTreasure_HomeBtn = "Click_EndlessTreasure_HomeBtn";
inline constexpr auto Click_EndlessTreasure_Purchase = "Click_EndlessTreasure_Purchase";
inline constexpr auto EndlessTreasure_Reward_Level = "EndlessTreasure_Reward_Level";
// These three keys repeat the endings of the EndlessTreasure ones: HomeBtn, Purchase and
// Reward_Level. Keeping the endings alike lets the two be compared by exchanging the prefix.
inline constexpr auto Click_MidNightParty_HomeBtn = "Click_MidNightParty_HomeBtn";
inline constexpr auto Click_MidNightParty_Purchase = "Click_MidNightParty_Purchase";
inline constexpr auto MidNightParty_Reward_Level = "MidNightParty_Reward_Level";
inline constexpr auto DreamUp_Dialog_Show = "DreamUp_Dialog_Show";
inline constexpr auto Click_DreamUp_Dialog_Close = "Click_DreamUp_Dialog_Close";
inline constexpr auto Click_DreamUp_Dialog_Rule = "Click_DreamUp_Dialog_Rule";
inline constexpr auto Click_DreamUp_Dialog_Item_Claim = "Click_DreamUp_Dialog_Item_Claim";
// DreamUpClaim_Dialog_ and DreamUp_Dialog_ are two prefixes, and both have a claim key. Look at
// where the two are sent before adding them up, as they are separate events.
inline constexpr auto DreamUpClaim_Dialog_Show = "DreamUpClaim_Dialog_Show";
inline constexpr auto Click_DreamUpClaim_Dialog_Claim = "Click_DreamUpClaim_Dialog_Claim";
inline constexpr auto DreamUp_Unlock = "DreamUp_Unlock";

// Name, privacy, Dizi, newbie, first tutorial
inline constexpr auto EnterName = "EnterName";
inline constexpr auto PrivacyFlow_Show = "PrivacyFlow_Show";
inline constexpr auto PrivacyFlow_Continue = "PrivacyFlow_Continue";
inline constexpr auto Dizi_Show = "Dizi_Show";
inline constexpr auto Dizi_Reward = "Dizi_Reward";
inline constexpr auto Dizi_End = "Dizi_End";
inline constexpr auto BerginneChallenge_Show = "BerginneChallenge_Show";
inline constexpr auto BerginneChallenge_RewardTask = "BerginneChallenge_RewardTask";
inline constexpr auto BerginneChallenge_RewardBox = "BerginneChallenge_RewardBox";
// The small p is part of the key, while the other four BerginneChallenge_ names go on with a
// capital. A search that minds case must spell it this way.
inline constexpr auto BerginneChallenge_progress = "BerginneChallenge_progress";
inline constexpr auto BerginneChallenge_TaskCompleted = "BerginneChallenge_TaskCompleted";
inline constexpr auto FirstGuide_Scene_Show = "FirstGuide_Scene_Show";
// Begin, end and skip are three keys in small letters, like the aeo_purchase_ ones. They do not
// replace Tutorial_End or FirstGuide_Scene_Show, which are counted apart.
inline constexpr auto aeo_tutorial_begin = "aeo_tutorial_begin";
inline constexpr auto aeo_tutorial_end = "aeo_tutorial_end";
inline constexpr auto aeo_tutorial_skip = "aeo_tutorial_skip";
} // namespace AnalyticsEvents
