#pragma once

#include "engine/scene/Component.h"

class GuideCellItem;
class GuideHand;
class Text;

// Demonstrates every way to pair on a board of three rows of six, over and over.
class GuideBoardAniUI : public Component
{
public:
    // Goes on from where it was hidden.
    void Show();
    void Hide();
    void Close() { m_PlayMethodSeq.Kill(); }

protected:
    void Bind(Fields& fields) override;

private:
    struct Pair;

    void PlayMethodAni();
    void AppendPair(const Pair& pair);

    Ref<Text> m_MessageText;
    // In reading order.
    std::vector<Ref<GuideCellItem>> m_CellItems;
    Ref<GuideHand> m_Hand;

    Sequence m_PlayMethodSeq;
};
