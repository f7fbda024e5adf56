#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct LeadBoardData;

// A player shown off apart from the list: on a step of the podium, or on the player's own card.
class TenRushPlayerView : public Component
{
public:
    // Without a row it hides.
    void Show(const LeadBoardData* row);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_Photo;
    Ref<Text> m_NameText;
    Ref<Text> m_ScoreText;
    // The podium has medals instead.
    Ref<Text> m_RankText;
};
