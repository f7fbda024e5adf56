/*
 * Gives tests a single cell view built from its prefab, readers that look up its parts by node
 * name, and a recorder for events. A test shows a CellData, acts on the view and then reads the
 * parts or the recorded lists.
 */
#pragma once

#include "app/core/EventManager.h"
#include "board/CellItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/model/CellData.h"
#include "support/SceneTest.h"

// For cell views on their own, without a board.
class CellTest : public SceneTest
{
protected:
    using Events = std::vector<EventInfo>;

    static CellItem& Show(CellData& cell, Vec2 position = {})
    {
        CellItem& view = *Instantiate<CellItem>("Prefab/Board/CellItem", nullptr);
        view.SetAnchoredPosition(position);
        // The view gets the address of the caller's cell, so a test can change the data later and
        // have the view take it up.
        view.Show(&cell);
        return view;
    }

    static bool Shows(const CellItem& view, std::string_view part) { return view.Find(part)->IsActive(); }
    static Text& NumberOf(const CellItem& view) { return *view.Find("m_Text")->GetComponent<Text>(); }
    // Empty while the part is hidden.
    static std::string SpriteOf(const CellItem& view, std::string_view part)
    {
        return Shows(view, part) ? std::string(view.Find(part)->GetComponent<Image>()->GetSprite().Name()) : "";
    }

    // The events of that name from now on.
    const Events& Record(const std::string& name)
    {
        EventManager::Instance().RegisterEvent(name, &m_Listener,
                                               [this](EventInfo& info) { m_Events[info.Name].push_back(info); });
        // Creates an empty list if nothing has come yet. Map entries stay where they are when
        // others are added, so the reference holds for the whole test.
        return m_Events[name];
    }

private:
    Owner m_Listener;
    std::map<std::string, Events> m_Events;
};
