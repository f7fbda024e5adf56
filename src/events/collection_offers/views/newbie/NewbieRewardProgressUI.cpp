/*
 * Sets out the chests at even distances and moves a fill between them as points come in. Since the
 * targets may be unevenly spaced, the slider's value isn't the raw points but what CalculateRatio
 * makes of them, on a range from 0 to the total. UpdateProgress goes point by point, so a chest
 * refreshes at the moment the fill arrives, and m_LastTaskPointsTotal moves on only when the whole
 * sequence has ended.
 */
#include "events/collection_offers/views/newbie/NewbieRewardProgressUI.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieProgressItem.h"

REGISTER_COMPONENT(NewbieRewardProgressUI);

namespace
{
constexpr float FillSeconds = 0.3f;
constexpr Vec2 BarStart{0, 0.5f};

const NewbieSaveData& Record()
{
    return NewbieManager::Instance().GetSaveData();
}
} // namespace

void NewbieRewardProgressUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ProgressTotalText, m_ProgressRect, m_ItemParent, m_Slider, m_NewbieProgressItemObj);
}

void NewbieRewardProgressUI::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::UpdateNewbieProgress, this,
                                           &NewbieRewardProgressUI::UpdateProgress);
    InitUI();
}

void NewbieRewardProgressUI::InitUI()
{
    m_LastTaskPointsTotal = Record().m_TaskPointsTotal;
    m_Slider->SetRange(0, Record().GetTotalTaskCoins());
    m_Slider->SetValue(CalculateRatio(m_LastTaskPointsTotal));
    m_ProgressTotalText->SetNumber(m_LastTaskPointsTotal);

    const std::vector<ProgressRewardData>& chests = Record().progressRewardList;
    for (int index = 0; index < std::ssize(chests); ++index)
    {
        NewbieProgressItem& item = Clone(*m_NewbieProgressItemObj, m_ItemParent);
        item.SetName(Format("Chest{0}", index + 1));
        item.InitUI(chests[index], index, index + 1 == std::ssize(chests));
        SetItemPos(index, item);
        // Targets must differ, as the map holds one item for each.
        m_ItemDict[chests[index].m_TaskPointsTarget] = &item;
    }
}

void NewbieRewardProgressUI::SetItemPos(int index, SceneObject& rect)
{
    const float spacing = m_ProgressRect->Width() / Record().progressRewardList.size();
    rect.SetAnchor(BarStart);
    // Three chests on a bar 600 wide stand at 200, 400 and 600, the last one at the far end.
    rect.SetAnchoredX(spacing * (index + 1));
}

float NewbieRewardProgressUI::CalculateRatio(int points)
{
    const std::vector<ProgressRewardData>& chests = Record().progressRewardList;
    // Each chest owns an equal share of the total. With targets 10, 30 and 60 and a total of 60, a
    // share is 20; 20 points then give 20 + 20 * 10 / 20 = 30, halfway between the first two
    // chests.
    const float segment = static_cast<float>(Record().GetTotalTaskCoins()) / chests.size();
    float value = 0;
    int reached = 0;
    for (const ProgressRewardData& chest : chests)
    {
        if (points <= reached)
            break;
        const int target = chest.m_TaskPointsTarget;
        // The break above leaves points greater than reached, so the division runs only when the
        // target is greater than reached too.
        value += points >= target ? segment : segment * (points - reached) / (target - reached);
        reached = target;
    }
    return value;
}

void NewbieRewardProgressUI::UpdateProgress()
{
    const int from = m_LastTaskPointsTotal;
    const int to = Record().m_TaskPointsTotal;
    // A run that is cut short leaves the old total in place, so the next one goes over its points
    // again and no chest is missed.
    m_ProgressSeq.Kill();
    m_ProgressSeq = Animate();
    // From 10 to 13 takes three steps of 0.1 seconds. With no new points the loop is skipped, and
    // with it a division by zero.
    for (int points = from + 1; points <= std::min(to, Record().GetTotalTaskCoins()); ++points)
    {
        // A fill that was cut short may have passed this point already.
        if (const float value = CalculateRatio(points); value > m_Slider->Value())
            m_ProgressSeq.Append(m_Slider->ValueTo(value, FillSeconds / (to - from)).Ease(Ease::Linear));
        m_ProgressSeq.Call([this, points] { OnPointsReached(points); });
    }

    const auto showTotal = [this](float total) { m_ProgressTotalText->SetNumber(std::lround(total)); };
    m_ProgressSeq.Insert(0, TweenValue(from, to, FillSeconds, showTotal).Ease(Ease::Linear));
    m_ProgressSeq.Then([this, to] { m_LastTaskPointsTotal = to; });
}

void NewbieRewardProgressUI::OnPointsReached(int points)
{
    if (const auto found = m_ItemDict.find(points); found != m_ItemDict.end())
    {
        found->second->UpdateClaimUI();
        found->second->UpdateInfoBtn();
    }
}
