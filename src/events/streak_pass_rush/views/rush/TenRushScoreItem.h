#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct LeadBoardData;

// One row of the ten rush's leaderboard, "Prefab/TenRush/ScoreItem".
class TenRushScoreItem : public Component
{
public:
    void RefreshUI(const LeadBoardData& leadBoardData);
    // The row then follows changes of the player's name and avatar.
    void SetCurrentPlayer() { m_IsCurrentPlayer = true; }
    void ShowRank(int rank);
    void ShowScore(int score);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowProfile(const LeadBoardData& leadBoardData);
    void RefreshLocalPlayerPhoto();

    Ref<Text> m_TxtPlayerRank;
    Ref<Text> m_TxtPlayerName;
    Ref<Text> m_TxtPlayerScore;
    Ref<Image> m_ImgPlayerPhoto;
    Ref<Image> m_ImgBg;
    Color m_ColorPlayerBg;
    Color m_ColorSelfBg;
    // Of the ranks on the podium, from the first.
    std::vector<Color> m_PodiumColors;

    bool m_IsCurrentPlayer = false;
};
