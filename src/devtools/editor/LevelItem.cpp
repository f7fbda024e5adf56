/*
 * Shows one block in the editor's list and opens it on a tap. LevelController clones the entry and
 * calls Init, which stores the number that the tap later passes back.
 */
#include "devtools/editor/LevelItem.h"

#include "devtools/editor/LevelController.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LevelItem);

void LevelItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, ColorImage, levelIdText, levelTypeText);
}

void LevelItem::OnCreate()
{
    // The id is read at the moment of the tap, so the handler may be connected before Init has set
    // it.
    GetOrAddComponent<Button>().OnClick(this, [this] { LevelController::Instance()->InitOldLevelItems(id); });
}

void LevelItem::Init(int blockId, const std::vector<BlockType>& typeList)
{
    id = blockId;
    SetName(Format("Block{0}", id));
    levelIdText->SetNumber(id);
    std::vector<int> numbers;
    numbers.reserve(typeList.size());
    for (const BlockType type : typeList)
        numbers.push_back(static_cast<int>(type));
    levelTypeText->SetText(Strings::Join(numbers, ","));
}
