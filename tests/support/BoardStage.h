#pragma once

#include "board/ArcadeCollectBoard.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

class ButtonTouchEffect;
class Text;

// The board on its own (tests/resources/layouts/BoardStage.xml), with the least that stands in for the puzzle scene:
// free props, no goal bar and no dialogs. The driver's `board` command shows it.
class BoardStage : public Component
{
public:
    // What the board has told it since it was made.
    struct Reports
    {
        int score = 0;
        int saves = 0;
        int pairs = 0;
        int completions = 0;
        int failures = 0;
    };

    using MakeLevel = std::function<std::unique_ptr<ArcadeCollectHistory>()>;

    static constexpr int LevelWithoutGuide = 10;

    // The one in the scene, which is built if there is none.
    static BoardStage& Get();

    // Each loads a level and starts it. A drawing is that of DrawnBoard; stages and levels count from 0.
    void Load(MakeLevel makeLevel, BoostPropType booster = BoostPropType::None);
    void LoadDrawn(std::string_view drawing);
    void LoadGenerated(int stage, int level, BoostPropType booster = BoostPropType::None);

    // What its buttons do. Each does nothing unless the game would allow it.
    void Undo();
    // Pressed while a prop is being aimed, it puts that away.
    void UseProp(PropType prop);
    void Strike();
    void Revive();
    void Restart();

    ArcadeCollectBoard& Board() const { return *m_Board; }
    ArcadeCollectHistory& Rules() const { return *m_Rules; }

    Reports m_Reports;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ArcadeCollectBoard> m_Board;
    Ref<GameScrollRect> m_GameScrollRect;
    Ref<Text> m_StatusText;
    Ref<ButtonTouchEffect> m_UndoBtn, m_HammerBtn, m_BombBtn, m_RocketBtn;
    Ref<ButtonTouchEffect> m_StrikeBtn, m_HintBtn, m_ReviveBtn, m_RestartBtn;

    MakeLevel m_MakeLevel;
    BoostPropType m_Booster = BoostPropType::None;
    std::unique_ptr<ArcadeCollectHistory> m_Rules;
    // The board has reported that the level is lost.
    bool m_IsLost = false;
    GameState m_ShownState = GameState::Ready;
};
