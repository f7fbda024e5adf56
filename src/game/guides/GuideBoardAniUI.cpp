/*
 * Plays an endless demonstration in which a hand pairs off all 18 cells of a small board.
 * PlayMethodAni fills the cells and builds one looping sequence, to which AppendPair adds the
 * steps of each pair: message, hint, two taps and removal. Hide pauses the sequence and Show
 * resumes it; after Close has killed it, Show builds it afresh.
 */
#include "game/guides/GuideBoardAniUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"
#include "game/guides/GuideCellItem.h"
#include "game/guides/GuideHand.h"

REGISTER_COMPONENT(GuideBoardAniUI);

// Indices into Numbers and m_CellItems, with the arrow marks for each cell. A mark of 0 shows no
// arrow.
struct GuideBoardAniUI::Pair
{
    int m_First;
    int m_Second;
    LanguageKey m_Message;
    int m_FirstMark = 0;
    int m_SecondMark = 0;
};

namespace
{
// clang-format off
constexpr int Numbers[] = {6, 5, 1, 1, 6, 2,
                           8, 3, 5, 8, 7, 5,
                           5, 9, 4, 2, 9, 6};
// clang-format on

constexpr float OpeningSeconds = 0.5f;
constexpr float PauseSeconds = 0.6f;
constexpr float ReadingSeconds = 2;
constexpr float HintSeconds = 1;
constexpr float LiftSeconds = 0.2f;
} // namespace

void GuideBoardAniUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_MessageText, m_CellItems, m_Hand);
}

void GuideBoardAniUI::Show()
{
    SetActive(true);
    if (m_PlayMethodSeq.IsActive())
        m_PlayMethodSeq.Play();
    else
        PlayMethodAni();
}

void GuideBoardAniUI::Hide()
{
    SetActive(false);
    m_PlayMethodSeq.Pause();
}

// The order of the pairs matters, since later ones reach across cells that earlier ones cleared.
// Cells 7 and 10 hold 3 and 7, which make ten, but 8 and 9 lie between them until the fourth and
// third pairs take those away.
void GuideBoardAniUI::PlayMethodAni()
{
    using enum LanguageKey;
    constexpr int Right = GuideCellItem::RightMark;
    constexpr int Left = GuideCellItem::LeftMark;
    static constexpr Pair Pairs[] = {
        {0, 17, guide_start_end_message, Left, Right},
        {2, 3, guide_same_near_message},
        {9, 15, guide_ten_near_message},
        {1, 8, guide_diagonal_near_message},
        {5, 6, guide_line_end_start_message, Right, Left},
        {11, 12, guide_line_end_start_message, Right, Left},
        {4, 14, guide_diagonal_near_message_1},
        {7, 10, guide_diagonal_near_message_1},
        {13, 16, guide_diagonal_near_message_1},
    };

    for (size_t index = 0; index < std::size(Numbers); ++index)
        m_CellItems.at(index)->Show(Numbers[index]);
    m_Hand->Stop();
    // Set now, so that the first message is already up during the opening wait.
    ShowTapText(*m_MessageText, Pairs[0].m_Message);

    m_PlayMethodSeq = Animate().Loops(Tween::Forever).Wait(OpeningSeconds);
    for (const Pair& pair : Pairs)
        AppendPair(pair);
    // The cells return only after the last pair, so each new round starts from a full board.
    m_PlayMethodSeq.Wait(PauseSeconds).Call([this] {
        for (GuideCellItem* cell : m_CellItems)
            cell->Restore();
    });
}

void GuideBoardAniUI::AppendPair(const Pair& pair)
{
    GuideCellItem* first = m_CellItems.at(pair.m_First);
    GuideCellItem* second = m_CellItems.at(pair.m_Second);
    // One pair takes 5.8 seconds: 2 to read, 1 for the hint, and 2.8 for the presses, lifts and
    // pauses.
    m_PlayMethodSeq.Call([=, this] { ShowTapText(*m_MessageText, pair.m_Message); })
        .Wait(ReadingSeconds)
        .Call([=, this] {
            first->HintCell(pair.m_FirstMark);
            second->HintCell(pair.m_SecondMark);
            m_Hand->Hover(first->GetPos());
        })
        .Wait(HintSeconds)
        .Append(m_Hand->Press())
        .Call([=] { first->CheckedCell(); })
        .Append(m_Hand->Lift(LiftSeconds))
        .Call([=, this] { m_Hand->Hover(second->GetPos()); })
        .Wait(PauseSeconds)
        .Append(m_Hand->Press())
        .Call([=] {
            // The second tap completes the pair, so both cells are taken in the same step.
            second->CheckedCell();
            first->FindPair();
            second->FindPair();
        })
        .Append(m_Hand->Lift(LiftSeconds))
        .Wait(PauseSeconds);
}
