#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class ADFreeBadge;
class ButtonTouchEffect;
class GridLayout;
class Image;
class LayoutGroup;
class Rig;
class Text;
struct ArcadeLevel;
struct ProductData;

NAMED_ENUM(ReviveType, Ad, Coin, Vip);

// The screen for a board without pairs, "Prefab/Game/ArcadeFailureUI". It offers a revive, tells what giving up
// would cost, and answers with the event ArcadeRevive or ArcadeRestart.
class ArcadeFailureUI : public Component
{
public:
    enum class FailStatus
    {
        CanRevive,
        // The revive is still on offer, under a notice of what would be lost.
        NumberAndWinLose,
        Fail,
    };

    // `failureNum` counts this failure too.
    void Show(const ArcadeLevel& arcadeLevel, bool canRevive, int failureNum);

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    static void SendWithMode(std::string_view eventName);

    void PlayOpenAni();
    void SetUpPanel();
    void ShowReviveUI();
    void ShowLostUI(bool hasNum, bool hasWin);
    void ShowFailureUI();
    void ShowHeart();
    void UpdateContinueUI();
    void ShowADFreeUI();
    void UpdateOffer();
    void ShowCloseAni(bool isRevive);

    void OnClickReviveCoinBtn();
    void OnClickReviveVideoBtn();
    void OnClickReviveVipBtn();
    void OnClickRetryBtn();
    void OnClickCloseBtn();
    void OnClickBuyBtn();
    void DeclineRevive();
    void AcceptLosses();
    void ReviveByVideo(std::string_view eventName);
    void GameRevive(ReviveType reviveType);

    Ref<Node> m_ContentObj;
    Ref<Image> m_MaskBG;
    Ref<Node> m_FailureTipObj;
    Ref<Node> m_FailureObj;
    Ref<Rig> m_EggAni;
    Ref<Text> m_TitleText;
    Ref<Text> m_LevelText;
    Ref<Text> m_MessageText;
    Ref<Rig> m_HeartAni;

    Ref<GridLayout> m_ReviveBtnGroup;
    Ref<ButtonTouchEffect> m_ReviveCoinBtn;
    Ref<Text> m_ReviveCoinText;
    Ref<ButtonTouchEffect> m_ReviveVideoBtn;
    Ref<ADFreeBadge> m_RectADFree;
    Ref<ButtonTouchEffect> m_ReviveVipBtn;
    Ref<ButtonTouchEffect> m_RetryBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;

    Ref<Node> m_ExtraProductObj;
    Ref<Node> m_CoinProductObj;
    Ref<Text> m_ProductCoinText;
    Ref<Node> m_SubscriptionObj;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_PriceText;

    Ref<LayoutGroup> m_LostUI;
    Ref<Node> m_NumberContent;
    Ref<Image> m_ImgNumber;
    Ref<Text> m_TxtAmount;
    Ref<Node> m_WinningContent;
    Ref<Text> m_TxtWinning;

    FailStatus m_FailStatus = FailStatus::Fail;
    // These three are those of the last showing that allowed a revive.
    int m_NeedCoin = 0;
    bool m_CanUseVideo = false;
    const ProductData* m_ProductData = nullptr;
    bool m_IsVip = false;
    Sequence m_Transition;
};
