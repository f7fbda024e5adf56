#include "services/game/SavedGamePicker.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SavedGamePicker);

void SavedGamePicker::Bind(Fields& fields)
{
    ServiceView::Bind(fields);
    BIND(fields, m_Title, m_Rows, m_RowModel, m_EmptyNote);
}

void SavedGamePicker::Show(std::string_view title, const std::vector<SavedGameMetadata>& games, Deleter erase)
{
    m_Title->SetText(title);
    m_Erase = std::move(erase);
    m_EmptyNote->SetActive(games.empty());
    for (const SavedGameMetadata& game : games)
        AddRow(game);
}

void SavedGamePicker::AddRow(const SavedGameMetadata& game)
{
    Node& row = Clone(*m_RowModel, m_Rows);
    row.SetName(game.m_Name);
    row.Find("Name")->GetComponent<Text>()->SetText(game.m_Name);
    row.Find("Description")->GetComponent<Text>()->SetText(game.m_Description);
    row.GetComponent<Button>()->OnClick(this, [this, name = game.m_Name] {
        m_Picked = name;
        Close();
    });

    Button& deleteButton = *row.Find("Delete")->GetComponent<Button>();
    deleteButton.SetActive(static_cast<bool>(m_Erase));
    deleteButton.OnClick(this, [this, &row, name = game.m_Name] { Delete(row, name); });
    row.SetActive(true);
}

void SavedGamePicker::Delete(Node& row, const std::string& name)
{
    m_Erase(name);
    m_EmptyNote->SetActive(m_Rows->ChildCount() == 1);
    row.SetActive(false);
    row.DestroyNode();
}
