#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class ButtonTouchEffect;
class ScrollView;
class SubscriptionPageView;
class Text;

// The subscriptions' row in the shop. It gives a drag to the list or to the pages, by the way in which it sets off.
class ShopSubscriptionItem : public Component, public PointerHandler
{
public:
    PointerKind Handles() const override { return PointerKind::Drag; }
    void OnDragPossible(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    enum class DragDirection
    {
        None,
        Horizontal,
        Vertical,
    };

    // Hides the row once both subscriptions are held.
    void UpdateUI();
    // The pages of what is still on offer. How it appears is the same either way.
    void Show(bool useAni);
    void CheckDirection(Vec2 position);

    // All that shows. It lies below this item, which so goes on listening while it is hidden.
    Ref<Node> m_Obj;
    Ref<ScrollView> m_ScrollRect;
    Ref<SubscriptionPageView> m_SubscriptionPageView;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<ButtonTouchEffect> m_ADFreeBuyBtn;
    Ref<Text> m_TryText;

    DragDirection m_DragDir = DragDirection::None;
    // From the press until the direction is known.
    std::optional<Vec2> m_DragStartPos;
};
