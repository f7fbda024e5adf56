/*
 * Pops a reward up at a given spot, lets it rise and fade, then reports back and destroys its
 * node. Pop makes the node and hands over to Show, which stores the reward for ShowUI to draw and
 * animate.
 */
#include "app/ui/PropRewardAni.h"

#include "app/ui/RewardIcons.h"
#include "app/ui/RewardView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PropRewardAni);

namespace
{
constexpr float CoinScale = 1.08f;
constexpr float PropScale = 0.84f;
constexpr float GrownScale = 0.8f;
constexpr float GrowSeconds = 0.4f;
constexpr float RiseHeight = 150;
constexpr float RiseSeconds = 1;
constexpr float FadeSeconds = 0.4f;
} // namespace

void PropRewardAni::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_ImgProp, m_TxtNum, m_LimitObj, m_TxtLimitTime);
}

void PropRewardAni::Pop(const SceneObject* parent, Vec2 position, RewardType rewardType, int num,
                        Callback<void()> doneAction)
{
    if (auto* popup = Instantiate<PropRewardAni>(LayoutPath, parent))
    {
        popup->SetLocalPosition(position);
        popup->Show(rewardType, num, std::move(doneAction));
    }
}

// Counts pairs from the last index, so the last pair stands at height 0 and earlier ones above it.
// With a count of 4 and a spread of (100, 80), index 0 gives fromLast 3 and row 1, so (-100, 80),
// and index 3 gives (100, 0).
Vec2 PropRewardAni::PlaceAmong(int index, int count, Vec2 spread)
{
    if (index == 0 && count % 2 == 1)
        return {};
    const int fromLast = count - 1 - index;
    const int row = fromLast / 2;
    return {fromLast % 2 == 1 ? -spread.x : spread.x, spread.y * static_cast<float>(row)};
}

void PropRewardAni::Show(RewardType rewardType, int num, Callback<void()> doneAction)
{
    m_RewardType = rewardType;
    m_Num = num;
    m_DoneAction = std::move(doneAction);
    ShowUI();
}

void PropRewardAni::ShowUI()
{
    m_ImgProp->SetSprite(RewardIcons::Plain(m_RewardType));
    m_ImgProp->SetNativeSize();
    m_ImgProp->SetScale(m_RewardType == RewardType::Coin ? CoinScale : PropScale);

    const bool isTimed = RewardInfo{m_RewardType}.IsTimed();
    m_LimitObj->SetActive(isTimed);
    m_TxtLimitTime->SetText(RewardView::DurationText(m_Num));
    m_TxtNum->SetActive(!isTimed);
    m_TxtNum->SetText(Format("+{0}", m_Num));

    // Puts back what an earlier run of the animation changed, so that ShowUI can start from the
    // same state each time.
    SetAlpha(1);
    m_Content->SetLocalPosition({});
    m_Content->SetScale(0);
    // Grows for 0.4 s, then rises for 1 s. The fade is delayed by 1 - 0.4 = 0.6 s within the rise,
    // so both end together, 1.4 s after the start.
    Animate()
        .Append(m_Content->ScaleTo(GrownScale, GrowSeconds))
        .Append(m_Content->LocalMoveYTo(RiseHeight, RiseSeconds))
        .Join(FadeTo(0, FadeSeconds).Delay(RiseSeconds - FadeSeconds))
        .Then([this] {
            m_DoneAction();
            DestroyNode();
        });
}
