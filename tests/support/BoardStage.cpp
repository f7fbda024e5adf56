/*
 * Runs a board with its rules outside the puzzle scene. OnCreate connects the board's reports to
 * counters and the buttons to the methods here, which ask the board or the rules before they act.
 * Load keeps a function that makes the rules, and Restart calls it, so each start gets a new set.
 * Until the first Load there are no rules, so the methods that use them must wait for it.
 */
#include "support/BoardStage.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "board/ArcadeAssetManager.h"
#include "board/BoardShakeData.h"
#include "board/GameScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/DrawnBoard.h"

#include <stdexcept>

REGISTER_COMPONENT(BoardStage);

BoardStage& BoardStage::Get()
{
    // A stage already in the scene is used again, together with its level and its reports.
    if (BoardStage* stage = World::Instance().Scene().GetComponentInChildren<BoardStage>())
        return *stage;
    if (BoardStage* stage = Instantiate<BoardStage>("BoardStage", nullptr))
        return *stage;
    throw std::runtime_error("the layout BoardStage cannot be read");
}

void BoardStage::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Board, m_GameScrollRect, m_StatusText, m_UndoBtn, m_HammerBtn, m_BombBtn, m_RocketBtn);
    BIND(fields, m_StrikeBtn, m_HintBtn, m_ReviveBtn, m_RestartBtn);
}

void BoardStage::OnCreate()
{
    const auto complete = [this](int, int) {
        ++m_Reports.completions;
        m_Board->PlayCompleteCellAni();
    };
    const auto fail = [this] {
        ++m_Reports.failures;
        m_IsLost = true;
    };
    // The callbacks go by position: score, save, pair, completion, failure. The counters are not
    // reset by Restart, so a test of a later level must compare with earlier values.
    m_Board->Init(*m_GameScrollRect, {{this, [this](int score, Vec2, float) { m_Reports.score += score; }},
                                      {this, [this] { ++m_Reports.saves; }},
                                      {this, [this] { ++m_Reports.pairs; }},
                                      {this, complete},
                                      {this, fail}});

    EventManager& events = EventManager::Instance();
    // These two requests arrive as events, not as calls, so the stage passes them on to the board.
    events.RegisterEvent(EventName::StopGuideHint, this, [this] { m_Board->StopGuideHint(); });
    events.RegisterEvent(EventName::DOBoardShake, this, [this](EventInfo& info) {
        m_Board->DoBoardShake(info.Value.As(BoardShakeData::CreateStrengtData(0)));
    });

    m_UndoBtn->AddListener(this, [this] { Undo(); });
    m_HammerBtn->AddListener(this, [this] { UseProp(PropType::Hammer); });
    m_BombBtn->AddListener(this, [this] { UseProp(PropType::Bomb); });
    m_RocketBtn->AddListener(this, [this] { UseProp(PropType::Rocket); });
    m_StrikeBtn->AddListener(this, [this] { Strike(); });
    m_HintBtn->AddListener(this, [this] { m_Board->ShowGuideHintAni(); });
    m_ReviveBtn->AddListener(this, [this] { Revive(); });
    m_RestartBtn->AddListener(this, [this] { Restart(); });
}

void BoardStage::OnUpdate()
{
    // The exchange stores the new state and gives the old one, so the text is set only on a
    // change. The first shown state is Ready, so nothing is written until the board leaves it.
    if (std::exchange(m_ShownState, m_Board->GetGameState()) != m_Board->GetGameState())
        m_StatusText->SetText(std::string(EnumName(m_ShownState)));
}

void BoardStage::Load(MakeLevel makeLevel, BoostPropType booster)
{
    // Both are kept, since Restart uses them again each time.
    m_MakeLevel = std::move(makeLevel);
    m_Booster = booster;
    Restart();
}

void BoardStage::LoadDrawn(std::string_view drawing)
{
    PlayerDataModule::Instance().SetLevelIndex(0, LevelWithoutGuide);
    // The function outlives this call and runs at every restart, so it owns a copy of the drawing,
    // not a view of the caller's text.
    Load([drawing = std::string(drawing)] { return DrawnBoard(drawing).Start(); });
}

void BoardStage::LoadGenerated(int stage, int level, BoostPropType booster)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.SetCurrentStageIndex(stage);
    player.SetLevelIndex(stage, level);
    player.DeleteCollectData(player.ModeSuffrix(), stage);
    // The record is fetched once, after the stage and level are set, and every restart deals from
    // it. Progress is dropped before each deal, not just the first.
    const auto deal = [record = player.GetArcadeLevel()] {
        SavedLevel::DropProgress();
        return std::make_unique<ArcadeCollectHistory>(record);
    };
    Load(deal, booster);
}

void BoardStage::Restart()
{
    m_Board->ShowBoard(false);
    // The new rules are made before the old ones are destroyed. From here until LoadLevel the
    // board has not yet been given the new ones, so nothing should use it in between.
    m_Rules = m_MakeLevel();
    m_IsLost = false;
    ArcadeAssetManager::Instance().SetCurrentLevel(m_Rules.get());
    m_Board->LoadLevel(*m_Rules);
    // The booster needs a loaded level, and it is given before the game starts. The rules learn of
    // it first, then the board rewards and shows it.
    if (m_Booster != BoostPropType::None)
    {
        m_Rules->SetBoostPropType(m_Booster);
        m_Board->RewardBoostProp();
        m_Board->ShowRewardBoostProp();
    }
    EventManager::Instance().TriggerEvent(EventName::ArcadeStart, BoostPropType::None);
    m_Board->GameStart();
}

void BoardStage::Undo()
{
    // The result of the rules' undo is dereferenced untested, so the board's check has to come
    // first. The rules step back, and the board then shows that step.
    if (m_Board->CheckCanUseUndo(true))
        m_Board->Undo(*m_Rules->Undo());
}

void BoardStage::UseProp(PropType prop)
{
    // Hammer and bomb share one check. Coin means that no prop is being aimed, so a refused press
    // cancels only when there is something to put away.
    if (prop == PropType::Rocket ? m_Board->CheckCanUseRocket() : m_Board->CheckCanUseHammer())
        m_Board->EnterProp(prop);
    else if (m_Board->UsePropType() != PropType::Coin)
        m_Board->HammerCancel();
}

void BoardStage::Strike()
{
    if (m_Board->UsePropType() != PropType::Coin)
        m_Board->UseHammerProp();
}

void BoardStage::Revive()
{
    // The loss is used up even if the rules refuse, so one failure gives at most one revival, and
    // another press does nothing until the board reports a new failure.
    if (std::exchange(m_IsLost, false) && m_Rules->CheckCanRevive())
        m_Board->GameRevive();
}
