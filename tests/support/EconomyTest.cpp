#include "support/EconomyTest.h"

#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "home/rules/IAPManager.h"
#include "services/SandboxStore.h"
#include "services/SandboxStoreSheet.h"
#include "support/Gestures.h"

// The layouts written below name this class as text, so it has to be registered under that name.
REGISTER_COMPONENT(StandInDialog);

EconomyTest::EconomyTest()
{
    using namespace UIPath;
    for (const char* path :
         {ADFreePrivilegeSuccessDialog, BundlePurchaseSuccessDialog, EndlessTreasureDialog, PurchaseSuccessDialog,
          RemoveAdsNoticeDialog, ShopPanel, SubscriptionSuccessDialog, TenPassSuccessDialog, VideoPropDialog})
    {
        Files::Write(Format("{0}/layouts/{1}.xml", m_StandIns.Path(), path),
                     R"(<Dialog class="StandInDialog" ShowType="Fade"><Node name="m_Content"/></Dialog>)");
    }
    Resources::AddFolder(m_StandIns.Path());
    Provide<InAppStore>(std::make_unique<SandboxStore>());
    // Called only to record the opening stock, so that a test's first call reports just what the
    // test itself brought.
    TakeGains();
}

void EconomyTest::SetNow(std::string_view localTime)
{
    Clock::SetNow(DateTime::Parse(localTime).value());
}

void EconomyTest::ReachLevel(int levelIndex)
{
    PlayerDataModule::Instance().SetUnlockedLevelIndex(levelIndex);
    PlayerDataModule::Instance().SetLevelIndex(0, levelIndex);
}

EconomyTest::Goods EconomyTest::TakeGains()
{
    using enum PropType;
    Goods gains;
    for (PropType kind : {Coin, Hammer, Bomb, Undo, Boost, Rocket})
    {
        const int count = PlayerDataModule::Instance().GetPropNum(kind);
        // The exchange stores the new count and returns the old one: going from 5 to 8 gives 3,
        // and asking again gives nothing. Spending shows as a negative gain.
        if (const int gain = count - std::exchange(m_Stock[kind], count))
            gains[kind] = gain;
    }
    return gains;
}

void EconomyTest::AnswerSheet(std::string_view button)
{
    RunSeconds(0.3f);
    const auto sheets = Scene().Parent()->GetComponentsInChildren<SandboxStoreSheet>();
    // A failed assertion leaves only this method, so the calling test carries on after it.
    ASSERT_EQ(sheets.size(), 1u);
    Gestures::Tap(*sheets[0]->Find(button));
    RunSeconds(0.3f);
}

void EconomyTest::Buy(std::string_view productId)
{
    IAPManager::Instance().InitiatePurchase(productId, "Test");
    AnswerSheet("m_ConfirmBtn");
}

std::string EconomyTest::TopDialog()
{
    const UIBase* dialog = UIManager::Instance().GetLastOpenUI();
    return dialog ? dialog->PanelPath() : "";
}

AnyList EconomyTest::TopParameters()
{
    const auto* dialog = UIManager::Instance().GetUI<StandInDialog>(TopDialog());
    return dialog ? dialog->m_Parameters : AnyList();
}
