/*
 * Runs the block editor, which switches between a list of the stored blocks and a grid of cells.
 * The folder is read once at the start; a tap on a list entry or the add button then fills the
 * grid through ShowGrid. Cells hold what is painted until saving gathers them, draws them into a
 * block and hands it to BlockFolder. While a grid is open, the number of cell items equals the
 * line count times the columns, and adding or deleting a line has to change both.
 */
#include "devtools/editor/LevelController.h"

#include "app/definitions/GameDefine.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "devtools/editor/LevelCellItem.h"
#include "devtools/editor/LevelItem.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LevelController);

namespace
{
void Report(const std::string& message)
{
    Log::Warning(message);
    UIManager::Instance().ShowMessage(message);
}

// Takes items off the end of a list, and out of their layout group at once.
template <class Item>
void ShortenTo(std::vector<Ref<Item>>& items, size_t count)
{
    for (; items.size() > count; items.pop_back())
    {
        items.back()->SetActive(false);
        items.back()->DestroyNode();
    }
}

template <class Item>
Item& AddItem(std::vector<Ref<Item>>& items, const Item& model, const Node& parent)
{
    // The copy is switched on whatever the state of its model, so the template itself can stay
    // hidden.
    Item& item = Clone(model, &parent);
    item.SetActive(true);
    items.emplace_back(item);
    return item;
}
} // namespace

LevelController* LevelController::Instance()
{
    // LevelItem and LevelCellItem use the result without a null check, so they depend on a
    // controller having gone through OnCreate.
    return Global<Ref<LevelController>>();
}

std::string LevelController::GetFilePath()
{
    return Paths::DataFolder() + "/Levels";
}

void LevelController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, ItemContainer, CellItemTemple, AddLine, DeleteLine, SaveLevel, Back, ItemTypeDDown, m_GridTitle);
    BIND(fields, ListContainer, LevelListContainer, LevelItemTemple, LevelListTitle, AddLevel);
}

void LevelController::OnCreate()
{
    Global<Ref<LevelController>>() = this;
}

void LevelController::OnFirstFrame()
{
    AddLevel->AddListener(this, [this] { ClickAddLevel(); });
    AddLine->AddListener(this, [this] { ClickAddLine(); });
    DeleteLine->AddListener(this, [this] { ClickDeleteLine(); });
    SaveLevel->AddListener(this, [this] { ClickSaveLevel(); });
    Back->AddListener(this, [this] { ClickBack(); });
    ItemTypeDDown->m_Changed.Connect(this, [this](int index) { OnItemTypeChanged(index); });

    // The data has to come first: the list reads levelDataList, which is empty until it is
    // emplaced here.
    InitLevelData();
    ShowList();
}

void LevelController::InitLevelData()
{
    // "Output path"
    Log::Info("输出路径: " + GetFilePath());
    levelDataList.emplace(GetFilePath());
    if (!levelDataList->Unreadable().empty())
        Report("Cannot read " + Strings::Join(levelDataList->Unreadable(), ", "));
}

void LevelController::ShowList()
{
    ListContainer->SetActive(true);
    InitLevelListItems();
}

void LevelController::InitLevelListItems()
{
    // The entries are rebuilt from nothing each time, so a block that was just saved appears with
    // its new types.
    ShortenTo(levelItemList, 0);
    ItemTypeDDown->SetValue(static_cast<int>(ItemType::None));

    OrderedMap<std::string, int> blocksByTypes;
    for (const auto& [id, block] : levelDataList->Blocks())
    {
        // Sorting a copy leaves the stored order alone and lets blocks with the same types in
        // another order share a key. Floor goes only after the entry has been made: it shows on
        // the entry but does not split the count. Blocks of types {Stone, Floor} and {Stone} are
        // counted together as 2.
        std::vector<BlockType> types = block.typeList;
        std::ranges::sort(types);
        AddItem(levelItemList, *LevelItemTemple, *LevelListContainer).Init(id, types);
        std::erase(types, BlockType::Floor);
        ++blocksByTypes[Strings::Join(types, ",")];
    }

    std::string summary;
    for (const auto& [types, count] : blocksByTypes)
        summary += types + ": <color='#ff0000'>" + Strings::ToString(count) + "</color>  ";
    LevelListTitle->SetText(summary);
}

void LevelController::InitNewLevelItems()
{
    // Takes the current line count, which is FirstLineCount at first and later that of the grid
    // shown last. The block gets no file until it is saved, so leaving with Back uses up no
    // number.
    ShowGrid(levelDataList->FreeId(), std::vector<PaintedCell>(line * GameDefine::ColumnNum));
}

void LevelController::InitOldLevelItems(int id)
{
    // The id must be a listed one, since at throws for any other. The line count is taken over
    // here because ShowGrid does not set it.
    const LevelBlock& block = levelDataList->Blocks().at(id);
    line = block.line;
    ShowGrid(id, CellsOf(block));
}

void LevelController::ShowGrid(int id, const std::vector<PaintedCell>& cells)
{
    currentLevelId = id;
    m_GridTitle->SetText(Format("Block {0}", id));
    ListContainer->SetActive(false);
    // The old cells all go first, so that AddCell numbers the new ones from 0 and their order
    // matches the block's.
    ShortenTo(levelCellItemList, 0);
    for (const PaintedCell& cell : cells)
        AddCell(cell);
}

void LevelController::AddCell(const PaintedCell& cell)
{
    const size_t index = levelCellItemList.size();
    LevelCellItem& item = AddItem(levelCellItemList, *CellItemTemple, *ItemContainer);
    item.SetName(Format("Cell{0}", index));
    item.SetCell(cell);
}

void LevelController::OnItemTypeChanged(int index)
{
    // The index is cast as it is, so the drop-down's entries must stay in the order of ItemType.
    itemType = static_cast<ItemType>(index);
}

void LevelController::ClickAddLine()
{
    // Parse refuses blocks above this height, so a taller one could be saved but not read again.
    if (line == BlockFolder::MostLines)
        return Report("A block cannot be taller");
    ++line;
    for (int column = 0; column < GameDefine::ColumnNum; ++column)
        AddCell({});
}

void LevelController::ClickDeleteLine()
{
    if (line == 0)
        return Report("There is no line left to delete");
    --line;
    ShortenTo(levelCellItemList, line * GameDefine::ColumnNum);
}

void LevelController::ClickSaveLevel()
{
    const auto stored = levelDataList->Blocks().find(currentLevelId);
    // Starting from the stored block keeps the fields that the grid does not show, such as the
    // difficulty. A new block starts with just its id.
    LevelBlock block = stored != levelDataList->Blocks().end() ? stored->second : LevelBlock{currentLevelId};
    std::vector<PaintedCell> cells;
    cells.reserve(levelCellItemList.size());
    for (const LevelCellItem* item : levelCellItemList)
        cells.push_back(item->Cell());
    DrawInto(block, cells);

    // After a failure the grid stays open with its painting, so the save can be tried again.
    if (levelDataList->Save(block))
        ShowList();
    else
        Report(Format("Block {0} could not be saved", currentLevelId));
}
