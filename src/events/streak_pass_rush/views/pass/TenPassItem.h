#pragma once

#include "engine/render/Sprite.h"
#include "events/streak_pass_rush/views/pass/PassRewardCell.h"

class Image;
class Text;

// The free or the premium reward of one pass level, shown as its props or as a chest.
class TenPassItem : public PassRewardCell
{
public:
    void Init(const TenPassInfo& row, bool isPurchase, PassCellActions actions);
    void UpdateUI();

protected:
    void Bind(Fields& fields) override;
    void OnTap() override;

private:
    void ShowChest(bool isOpen);
    void ShowProps();

    Ref<Node> m_UnlockedParticleObj;
    Ref<Text> m_NumText;
    Ref<Image> m_BoxImage;
    Ref<Image> m_PropImage;
    // From plain to rich.
    std::vector<Sprite> m_BoxSprites;
    std::vector<Sprite> m_BoxOpenSprites;
    // One for each mix of kinds, counted from 1 as the sum of coin 1, hammer 2, bomb 4, undo 8 and boost 16.
    std::vector<Sprite> m_PropSprites;
};
