#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/BubbleMotion.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

// A bubble that lists what a gift may hold, and the odds.
class ShowProbabilityUI : public Component
{
public:
    struct Data
    {
        // In percent.
        float probability = 0;
        int count = 0;
    };
    using Odds = std::map<PropType, Data>;

    // Opens the bubble with its tail at a world position, or closes it if it is open. While it moves, only the rows
    // change.
    void Show(const Odds& odds, Vec2 position);
    void HideAni(Callback<void()> callback = {});
    bool IsShow() const { return m_Motion->IsShow(); }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Draw(const Odds& odds);
    void KeepOnScreen();

    // The content grows from the tail's tip, and holds the tail and the box.
    Ref<Node> m_BubbleContent;
    Ref<Node> m_TailDown;
    Ref<Node> m_TailUp;
    Ref<Node> m_Box;
    // In the order of PropType.
    std::vector<Ref<Node>> m_Rows;

    std::optional<BubbleMotion> m_Motion;
};
