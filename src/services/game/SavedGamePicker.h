#pragma once

#include "services/game/GameService.h"
#include "services/game/ServiceView.h"

class Text;

// Lists the saved games, to pick one or to delete some.
class SavedGamePicker : public ServiceView
{
public:
    using Deleter = Callback<void(const std::string& name)>;

    // Without `erase` the rows have no delete button.
    void Show(std::string_view title, const std::vector<SavedGameMetadata>& games, Deleter erase);
    const std::optional<std::string>& Picked() const { return m_Picked; }

protected:
    void Bind(Fields& fields) override;

private:
    void AddRow(const SavedGameMetadata& game);
    void Delete(Node& row, const std::string& name);

    Ref<Text> m_Title;
    Ref<Node> m_Rows;
    Ref<Node> m_RowModel;
    Ref<Node> m_EmptyNote;
    Deleter m_Erase;
    std::optional<std::string> m_Picked;
};
