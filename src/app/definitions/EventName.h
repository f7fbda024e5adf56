#pragma once

// The names of the events on the bus. These carry nothing.
namespace EventName
{
inline constexpr auto ArcadeCancelHammerMode = "ArcadeCancelHammerMode";
inline constexpr auto ArcadeCollectButterflyFinish = "ArcadeCollectButterflyFinish";
inline constexpr auto ArcadeGameBackToHome = "ArcadeGameBackToHome";
inline constexpr auto ArcadeReady = "ArcadeReady";
inline constexpr auto ArcadeRevive = "ArcadeRevive";
inline constexpr auto BoostAniDone = "BoostAniDone";
inline constexpr auto BoostUIShowDone = "BoostUIShowDone";
inline constexpr auto CatGiftUpLevel = "CatGiftUpLevel";
inline constexpr auto ClickCheatCompleteBtn = "ClickCheatCompleteBtn";
inline constexpr auto ClickCheatFailureBtn = "ClickCheatFailureBtn";
inline constexpr auto CloseDialog = "CloseDialog";
inline constexpr auto CompleteEggAniDone = "CompleteEggAniDone";
inline constexpr auto DAILY_SHOW_OFFER_SALE = "DAILY_SHOW_OFFER_SALE";
inline constexpr auto DialogList = "DialogList";
inline constexpr auto DiziSettlement = "DiziSettlement";
inline constexpr auto EVENT_START_EVENT = "EVENT_START_EVENT";
inline constexpr auto GAME_PLAY_CAN_CLICK_BUTTON = "GAME_PLAY_CAN_CLICK_BUTTON";
inline constexpr auto GameStartPressMode = "GameStartPressMode";
inline constexpr auto GameStopPressCoroutine = "GameStopPressCoroutine";
inline constexpr auto GameTransitionComplete = "GameTransitionComplete";
inline constexpr auto HideCollectGuide = "HideCollectGuide";
inline constexpr auto HideHammerToast = "HideHammerToast";
inline constexpr auto HidePlayMethodGuide = "HidePlayMethodGuide";
inline constexpr auto IAP_EVENT_PURCHASE_RESULT = "IAP_EVENT_PURCHASE_RESULT";
inline constexpr auto IAP_EVENT_SUBSCRIPTION = "IAP_EVENT_SUBSCRIPTION";
inline constexpr auto IAP_EVENT_UPDATE_NO_ADS_STATE = "IAP_EVENT_UPDATE_NO_ADS_STATE";
inline constexpr auto IAP_EVENT_UPDATE_SALE_ENTRANCE = "IAP_EVENT_UPDATE_SALE_ENTRANCE";
inline constexpr auto PAUSE_DIALOG_SHOW = "PAUSE_DIALOG_SHOW";
inline constexpr auto PlanetCloseProgress = "PlanetCloseProgress";
inline constexpr auto PlayStarCollectAni = "PlayStarCollectAni";
inline constexpr auto PropLimitCountDownOver = "PropLimitCountDownOver";
inline constexpr auto PropRewardHintHide = "PropRewardHintHide";
inline constexpr auto RefreshLocalPlayerName = "RefreshLocalPlayerName";
inline constexpr auto RefreshLocalPlayerPhoto = "RefreshLocalPlayerPhoto";
inline constexpr auto TEN_RUSH_INIT = "TEN_RUSH_INIT";
inline constexpr auto TENPASS_HIDE_REWARDMARK = "TENPASS_HIDE_REWARDMARK";
inline constexpr auto TENPASS_PURCHASE_SUCCESS = "TENPASS_PURCHASE_SUCCESS";
inline constexpr auto TENPASS_REFRESH_PASSINFO = "TENPASS_REFRESH_PASSINFO";
inline constexpr auto TENPASS_START_SEASON_ANI = "TENPASS_START_SEASON_ANI";
inline constexpr auto TimeReady = "TimeReady";
inline constexpr auto UI_DATA_SYNC = "UI_DATA_SYNC";
inline constexpr auto UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";
inline constexpr auto UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
inline constexpr auto UI_EVENT_REFRESH_MONEY_NUM = "UI_EVENT_REFRESH_MONEY_NUM";
inline constexpr auto UI_STAGE_CHANGE = "UI_STAGE_CHANGE";
inline constexpr auto UpdateADFreePrivilege = "UpdateADFreePrivilege";
inline constexpr auto UpdateAutoHintState = "UpdateAutoHintState";
inline constexpr auto UpdateBoostUI = "UpdateBoostUI";
inline constexpr auto UpdateDiziBtnState = "UpdateDiziBtnState";
inline constexpr auto UpdateLanguage = "UpdateLanguage";
inline constexpr auto UpdateNewbieBtnState = "UpdateNewbieBtnState";
inline constexpr auto UpdateNewbieProgress = "UpdateNewbieProgress";
inline constexpr auto UpdateNewbieRedPoint = "UpdateNewbieRedPoint";
inline constexpr auto UpdateOnlineRedPoint = "UpdateOnlineRedPoint";
inline constexpr auto UpdatePropStatus = "UpdatePropStatus";
inline constexpr auto UpdateUndoState = "UpdateUndoState";
inline constexpr auto WinningStreakRewardClaim = "WinningStreakRewardClaim";
} // namespace EventName

// These carry the payload written above each: one `Value`, or in square brackets the items of `ValueList`.
namespace EventName
{
// [PropType, Vec2 world start, int amount, bool fly to the shop button]
inline constexpr auto AddPropNumAni = "AddPropNumAni";
// [ButterflyType, Vec2 world position, int count]
inline constexpr auto ArcadeCollectButterfly = "ArcadeCollectButterfly";
// [FireFlyType, CellItem* or nothing, Vec2 world position, float delay]
inline constexpr auto ArcadeCollectFireFly = "ArcadeCollectFireFly";
// [FlipType, Node* cell content, float delay]
inline constexpr auto ArcadeCollectFlip = "ArcadeCollectFlip";
// [GrassType, Node* cell content, float delay]
inline constexpr auto ArcadeCollectGrass = "ArcadeCollectGrass";
// [IceType, float delay]
inline constexpr auto ArcadeCollectIce = "ArcadeCollectIce";
// [PlanetConfig::Planet, Vec2 world position]
inline constexpr auto ArcadeCollectPlanet = "ArcadeCollectPlanet";
// [int number, Node* cell content, float delay]
inline constexpr auto ArcadeCollectTargetNum = "ArcadeCollectTargetNum";
// EnterType
inline constexpr auto ArcadeRestart = "ArcadeRestart";
// BoostPropType
inline constexpr auto ArcadeStart = "ArcadeStart";
// PropType
inline constexpr auto ArcadeUseHammerProp = "ArcadeUseHammerProp";
// int toast id, or nothing
inline constexpr auto CloseWinningStreakToast = "CloseWinningStreakToast";
// Vec2 world position
inline constexpr auto CreateCompleteNumStar = "CreateCompleteNumStar";
// BoardShakeData, or nothing
inline constexpr auto DOBoardShake = "DOBoardShake";
// [bool restart the pair hint delay, bool restart the collect hint delay]
inline constexpr auto FindPairCollectEvent = "FindPairCollectEvent";
// FireFlyType
inline constexpr auto FireFlyUpdateProgress = "FireFlyUpdateProgress";
// bool a guide is shown
inline constexpr auto GuideStart = "GuideStart";
// int index of the item whose toast stays, or nothing
inline constexpr auto HideNewbieRewardToast = "HideNewbieRewardToast";
// ProductData
inline constexpr auto IAP_EVENT_ENDLESS_PURCHASE_SUCCESS = "IAP_EVENT_ENDLESS_PURCHASE_SUCCESS";
// std::string product id
inline constexpr auto IAP_EVENT_PURCHASE_SUCCESS = "IAP_EVENT_PURCHASE_SUCCESS";
// bool paused
inline constexpr auto DiziPause = "DiziPause";
// [int number, Node* cell content, float delay]
inline constexpr auto NumberCarnivalCollectNum = "NumberCarnivalCollectNum";
// std::string item id
inline constexpr auto SelectPhotoItem = "SelectPhotoItem";
// bool draw the goal bar above the dialogs
inline constexpr auto SetTargetShowLayer = "SetTargetShowLayer";
// [HammerData, Node* raised layer of the cell, bool animate, bool show arrows]
inline constexpr auto ShowBombUI = "ShowBombUI";
// [GuideType, Vec2 world position, int that came with the guide cells]
inline constexpr auto ShowCollectGuide = "ShowCollectGuide";
// bool show
inline constexpr auto ShowCompleteGameIcon = "ShowCompleteGameIcon";
// [bool hammer (else bomb), bool show arrows, Vec2 world position]
inline constexpr auto ShowHammerToast = "ShowHammerToast";
// [GuideType, Vec2 first cell, Vec2 second cell], both world positions
inline constexpr auto ShowPlayMethodGuide = "ShowPlayMethodGuide";
// PropType being aimed
inline constexpr auto ShowPropUseUI = "ShowPropUseUI";
// bool restart the pair hint delay
inline constexpr auto StopGuideHint = "StopGuideHint";
// [int target level, int target experience]
inline constexpr auto TENPASS_ADD_EXPERIENCE_ANI = "TENPASS_ADD_EXPERIENCE_ANI";
// [CellItem*]
inline constexpr auto TENPASS_INIT_PURCHASE_ENTRANCE = "TENPASS_INIT_PURCHASE_ENTRANCE";
// [CellItem*, bool the reward was granted (else lost)]
inline constexpr auto TENPASS_PURCHASE_ENTRANCE = "TENPASS_PURCHASE_ENTRANCE";
// int, non-zero to draw the title above the dialogs
inline constexpr auto TENPASS_UPDATE_TITLE_LAYER = "TENPASS_UPDATE_TITLE_LAYER";
// Vec2 world start, or nothing for the origin
inline constexpr auto UI_EVENT_COIN_ANIMATION = "UI_EVENT_COIN_ANIMATION";
// bool show the shop button
inline constexpr auto UI_EVENT_SHOP_STATE = "UI_EVENT_SHOP_STATE";
// int cells the aimed prop would hit
inline constexpr auto UpdateHammerBtnState = "UpdateHammerBtnState";
// ShopFreeRewardType
inline constexpr auto UpdateShopGiftReward = "UpdateShopGiftReward";
// CanvasLayer
inline constexpr auto UpdateStoreSort = "UpdateStoreSort";
// BoostPropType
inline constexpr auto UseBoost = "UseBoost";
} // namespace EventName
