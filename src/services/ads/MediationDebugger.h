#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdMarket.h"

class Button;
class Text;

// The local mediation's view for developers: its state, and how every unit has fared. It follows them while it is open.
class MediationDebugger : public Component
{
public:
    using Fact = std::pair<std::string, std::string>;

    // `market` must outlive it.
    void Show(const AdMarket& market, std::function<std::vector<Fact>()> readFacts);

protected:
    void Bind(Fields& fields) override;

private:
    Routine Follow();
    void ShowFacts();
    void ShowUnit(const AdMarket::Unit& unit, const Node& row);

    Ref<Button> m_CloseBtn;
    Ref<Text> m_FactNames;
    Ref<Text> m_FactValues;
    Ref<Node> m_UnitRow;

    const AdMarket* m_Market = nullptr;
    std::function<std::vector<Fact>()> m_ReadFacts;
    // One for each of the market's units.
    std::vector<Ref<Node>> m_Rows;
};
