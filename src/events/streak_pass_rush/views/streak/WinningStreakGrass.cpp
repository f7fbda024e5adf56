/*
 * Picks one of two tufts by step id from a fixed table and sets its height; steps without an entry
 * stay bare.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakGrass.h"

#include "engine/scene/Fields.h"

#include <map>

REGISTER_COMPONENT(WinningStreakGrass);

namespace
{
struct ShowInfo
{
    int m_TypeId;
    float m_PosY;
};

const std::map<int, ShowInfo> TuftOfStep{
    {1, {2, -120}}, {2, {1, 0}}, {4, {2, -370}}, {6, {2, -500}}, {7, {1, -410}}, {9, {2, -100}},
};
} // namespace

void WinningStreakGrass::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Grass1, m_Grass2);
}

void WinningStreakGrass::Show(int id)
{
    // Both tufts go first, so a second call cannot leave the former one showing beside the new
    // one.
    Hide();
    if (!TuftOfStep.contains(id))
        return;
    const ShowInfo& info = TuftOfStep.at(id);
    Node& tuft = info.m_TypeId == 1 ? *m_Grass1 : *m_Grass2;
    tuft.SetActive(true);
    tuft.SetAnchoredY(info.m_PosY);
}

void WinningStreakGrass::Hide()
{
    m_Grass1->SetActive(false);
    m_Grass2->SetActive(false);
}
