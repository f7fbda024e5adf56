/*
 * Takes a bag from closed to open. A click draws a reward from the dialog, Shop::EarnByVideo
 * decides whether a video comes first, and Open marks the bag and reports back to the dialog.
 * Meanwhile the CatGiftUpLevel event makes bags that are still closed grow. m_HasReward ends both
 * paths, and OnShow has to set the dialog before any click.
 */
#include "home/views/shop/CatGiftItem.h"

#include "app/core/EventManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/ADFreeBadge.h"
#include "home/views/shop/Shop.h"
#include "home/views/shop/VideoCatGiftDialog.h"

REGISTER_COMPONENT(CatGiftItem);

namespace
{
constexpr float LevelUpDelaySeconds = 0.3f;
constexpr int GestureTrack = 1;

// In the order of CatGiftType.
constexpr struct
{
    const char* m_Skin;
    const char* m_NameTerm;
} Cats[] = {{"bag1", "cat_meow"}, {"bag2", "cat_purr"}, {"bag3", "cat_mew"}};

// Levels 2 and 3 have placements of their own; level 1 and anything above 3 use the first.
const char* PlacementOf(int level)
{
    using namespace AdPlacement::Reward;
    return level == 2 ? CatGift_2 : (level == 3 ? CatGift_3 : CatGift_1);
}
} // namespace

void CatGiftItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_BagAni, m_LevelUpParticle, m_TitleText, m_TxtClaimColor, m_TxtClaimedColor);
    BIND(fields, m_ClaimObjs, m_ClaimedObjs, m_GiftBtn, m_RectADFree, m_ProbabilityBtn, m_ProbabilityAnchor);
}

void CatGiftItem::OnCreate()
{
    m_GiftBtn->AddListener(this, [this] { OnBtnGiftClick(); });
    m_ProbabilityBtn->AddListener(this, [this] { m_Dialog->ShowProbability(m_ProbabilityAnchor->WorldPosition()); });
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::CatGiftUpLevel, this, &CatGiftItem::PlayUpLevelAni);
    events.RegisterEvent(EventName::UpdateADFreePrivilege, this, &CatGiftItem::RefreshLook);
}

void CatGiftItem::OnShow(CatGiftType type, int index, VideoCatGiftDialog& parent)
{
    m_Index = index;
    m_Dialog = parent;
    // The type's value is the row number, so a new CatGiftType needs its row in Cats at the same
    // place.
    const auto& cat = Cats[static_cast<size_t>(type)];
    m_BagAni->SetSkin(cat.m_Skin);
    m_TitleText->SetTerm(cat.m_NameTerm);
    RefreshLook();
    PlayLevelAni();
}

void CatGiftItem::PlayUpLevelAni()
{
    // Whether the bag may grow is checked in LevelUp, after the delay, so a bag opened within
    // those 0.3 seconds keeps its level.
    Invoke(LevelUpDelaySeconds, [this] { LevelUp(); });
}

void CatGiftItem::OnBtnGiftClick()
{
    // The reward is drawn before the video and captured by value, so the one given is the one that
    // was offered.
    const std::optional<RewardInfo> reward = m_Dialog->GetRandomRewardData(m_Dialog->GetLevel());
    if (reward && !m_HasReward)
        Shop::EarnByVideo(this, PlacementOf(m_Level), *reward, [this, reward] { Open(*reward); });
}

void CatGiftItem::Open(const RewardInfo& reward)
{
    // The flag comes first: RefreshLook reads it, and a level-up event that follows the claim must
    // find this bag already open.
    m_HasReward = true;
    RefreshLook();
    m_Dialog->OnClaimClick(m_Index, reward);
    m_BagAni->Play(Format("level{0}_getrewards", m_Level), GestureTrack);
}

void CatGiftItem::LevelUp()
{
    if (m_HasReward)
        return;
    ++m_Level;
    m_LevelUpParticle->Play();
    PlayLevelAni();
}

void CatGiftItem::RefreshLook()
{
    for (const Ref<Node>& node : m_ClaimObjs)
        node->SetActive(!m_HasReward);
    for (const Ref<Node>& node : m_ClaimedObjs)
        node->SetActive(m_HasReward);
    m_TitleText->SetColor(m_HasReward ? m_TxtClaimedColor : m_TxtClaimColor);
    if (m_HasReward)
        m_RectADFree->Hide();
    else
        m_RectADFree->Show();
}

void CatGiftItem::PlayLevelAni()
{
    // The old level's tracks are cleared before the new ones start. At level 2, "level2_static"
    // loops while "level2_anim" plays once on the gesture track.
    m_BagAni->ClearTracks();
    m_BagAni->Loop(Format("level{0}_static", m_Level));
    m_BagAni->Play(Format("level{0}_anim", m_Level), GestureTrack);
}
