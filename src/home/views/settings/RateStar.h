#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

// A star of the rate dialog. It answers a press on it, or a held pointer that slides onto it.
class RateStar : public Component, public PointerHandler
{
public:
    // `index` counts from 1.
    void Init(int index, Callback<void(int)> enterAction);
    void UpdateUI(bool isShow);

    PointerKind Handles() const override { return PointerKind::Hover; }
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_ShowObj;
    int m_Index = 0;
    Callback<void(int)> m_EnterAction;
};
