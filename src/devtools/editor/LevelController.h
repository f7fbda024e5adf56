#pragma once

#include "devtools/editor/BlockFolder.h"
#include "devtools/editor/PaintedCell.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Dropdown;
class LevelCellItem;
class LevelItem;
class Text;

// The level block editor (`moonsum --editor`): a list of the block files, and a grid to paint one on.
class LevelController : public Component
{
public:
    // Null outside the editor's scene.
    static LevelController* Instance();
    // The folder of the block files.
    static std::string GetFilePath();

    // Opens a listed block for editing.
    void InitOldLevelItems(int id);

    // What a tap on a cell paints.
    ItemType itemType = ItemType::None;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static constexpr int FirstLineCount = 3;

    void InitLevelData();
    void InitLevelListItems();
    void InitNewLevelItems();
    void ShowList();
    void ShowGrid(int id, const std::vector<PaintedCell>& cells);
    void AddCell(const PaintedCell& cell);
    void OnItemTypeChanged(int index);

    void ClickAddLevel() { InitNewLevelItems(); }
    void ClickAddLine();
    void ClickDeleteLine();
    void ClickSaveLevel();
    void ClickBack() { ShowList(); }

    Ref<Node> ItemContainer;
    Ref<LevelCellItem> CellItemTemple;
    Ref<ButtonTouchEffect> AddLine;
    Ref<ButtonTouchEffect> DeleteLine;
    Ref<ButtonTouchEffect> SaveLevel;
    Ref<ButtonTouchEffect> Back;
    Ref<ButtonTouchEffect> AddLevel;
    Ref<Dropdown> ItemTypeDDown;
    Ref<Node> ListContainer;
    Ref<Node> LevelListContainer;
    Ref<LevelItem> LevelItemTemple;
    Ref<Text> LevelListTitle;
    Ref<Text> m_GridTitle;

    std::optional<BlockFolder> levelDataList;
    std::vector<Ref<LevelItem>> levelItemList;
    std::vector<Ref<LevelCellItem>> levelCellItemList;
    int line = FirstLineCount;
    int currentLevelId = 0;
};
