/*
 * Shows the obstacles that lie on a cell and plays their changes. ShowUIState builds the whole
 * picture from m_CellData without animation, and the Update methods each play one change, reading
 * data that the rules have already altered. Most effects are borrowed from ArcadeAssetManager and
 * held in a member while they show; m_IceAni and m_GrassAni are used without being fetched here.
 * How a member is let go differs by effect, and decides whether later calls still reach it.
 */
#include "board/CellItem.h"
#include "app/core/ExtensionMethod.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/FireFlyAni.h"
#include "board/effects/FloorAni.h"
#include "board/effects/FrogHeartAni.h"
#include "board/effects/GrassAni.h"
#include "board/effects/IceAni.h"
#include "board/effects/LetterBoxAni.h"
#include "board/effects/PlanetAni.h"
#include "board/effects/StoneAni.h"
#include "board/effects/WeakSlimeAni.h"
#include "board/effects/WebAni.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/PlanetBody.h"

namespace
{
// A new web waits for the ghost to land, and new grass for the slime to finish its meal.
constexpr float WebDelay = 1.9f;
constexpr float GrassDelay = 1.7f;
constexpr float GrassInterval = 0.2f;
} // namespace

void CellItem::ShowUIState()
{
    // Old marks and content go before the test for data, so a cell without any is left with only
    // its background.
    InitCheckedState();
    ResetContent();
    RefreshBackground();
    if (!m_CellData)
        return;
    const CellData& cell = *m_CellData;
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();

    ShowStone();
    ShowIce();
    if (cell.m_IsGhostWeb)
    {
        m_WebAni = assets.UseWebAni(m_WebParent);
        m_WebAni->Show();
    }
    if (cell.m_FireFlyType != FireFlyType::None)
        HeldFireFly().Show(cell.m_FireFlyType, false, m_IsGuide);
    ShowGrass();
    if (cell.CheckIsPlanet())
        ShowPlanetBody();
    if (cell.m_FlipType == FlipType::Floor)
    {
        // Stored before the call below, because UpdateFloorCell does nothing without a held floor.
        m_FloorAni = assets.UseFloorAni(m_FloorParent);
        UpdateFloorCell();
    }
}

void CellItem::ShowStone()
{
    if (m_CellData->m_StoneType != StoneType::Stone)
    {
        RecycleStone();
        return;
    }
    // A stone already held is shown again, so repeated calls do not borrow a second one.
    if (!m_StoneAni)
        m_StoneAni = ArcadeAssetManager::Instance().UseStoneAni(m_PlanetParent);
    m_StoneAni->Show();
}

void CellItem::ShowIce()
{
    const CellData& cell = *m_CellData;
    // Door ice is tested first, since it shows as a frog heart and not through m_IceAni.
    if (cell.IsDoorIce())
    {
        m_FrogHeartAni = ArcadeAssetManager::Instance().UseFrogHeartAni(m_IceParent);
        m_FrogHeartAni->Show(cell.m_IceType, cell.m_IcePly);
    }
    else if (cell.m_IceType != IceType::None)
    {
        m_IceAni->Show(cell.m_IceType, cell.m_IcePly, cell.m_IceExtra);
    }
}

void CellItem::ShowGrass()
{
    const CellData& cell = *m_CellData;
    // Grass has no ply fields of its own and uses those of the ice. A taken cell shows none,
    // whatever its grass type.
    if (cell.m_GrassType != GrassType::None && cell.IsNotFind())
        m_GrassAni->Show(cell.m_GrassType, cell.m_IcePly, cell.m_IceExtra);
    else
        m_GrassAni->Hide();
}

void CellItem::ShowPlanetBody()
{
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    // The body is looked up by position. A cell for which none is found, or whose body has been
    // taken already, shows nothing.
    const PlanetBody* body = assets.GetPlanetBody(m_CellData->m_Pos);
    if (!body || body->m_IsFind)
        return;

    if (body->m_Planet == PlanetKind::SlimeWeak)
    {
        m_SlimeWeakAni = assets.UseSlimeWeakAni(m_PlanetParent);
        m_SlimeWeakAni->Show(*body);
    }
    else if (body->m_Planet == PlanetKind::LetterBox)
    {
        m_letterBoxAni = assets.UseLetterBoxAni(m_PlanetParent);
        m_letterBoxAni->Show(*body);
    }
    else
    {
        m_PlanetAni = assets.UsePlanetAni(m_PlanetParent);
        m_PlanetAni->Show(*body);
    }
}

FireFlyAni& CellItem::HeldFireFly()
{
    // Borrowed at the first need and kept, so later calls reach the same firefly.
    if (!m_FireFlyAni)
        m_FireFlyAni = ArcadeAssetManager::Instance().UseFireFlyAni(m_FireFlyParent);
    return *m_FireFlyAni;
}

void CellItem::UpdateBGState()
{
    RefreshBackground();
    if (m_CellData && m_CellData->m_FlipType == FlipType::Floor)
        UpdateFloorCell();
}

void CellItem::UpdateFindCellState(float delay)
{
    // The cell's state is read when the delay ends, not when this is called.
    ExtensionMethod::DelayInvoke(
        this, [this] { UpdateBGState(); }, delay);
}

void CellItem::UpdateFloorCell()
{
    if (m_FloorAni && m_CellData)
        m_FloorAni->Show(FlipType::Floor, m_CellData->m_FlipValue);
}

void CellItem::PlayBreakStoneAni(float delay)
{
    // The member is emptied before the break plays, so RecycleStone cannot take the stone back
    // halfway, and a ShowStone in the meantime borrows a new one.
    if (StoneAni* stone = std::exchange(m_StoneAni, nullptr))
        stone->PlayBreakAni(delay);
}

void CellItem::ShowFireFlyCell(const CellItem* start, Vec2 startPos, bool isFind)
{
    if (!m_CellData || m_CellData->m_FireFlyType == FireFlyType::None)
        return;
    // The start cell's own position replaces startPos only when the firefly is not being taken.
    if (start && !isFind)
        startPos = start->GetCollectPosition();
    HeldFireFly().UpdateFireFlyCell(m_CellData->m_FireFlyType, startPos, isFind, m_IsGuide);
}

void CellItem::UpdateIceCell(bool isFind, float delay)
{
    if (!m_CellData)
        return;
    const CellData& cell = *m_CellData;

    if (cell.IsDoorIce())
    {
        if (!m_FrogHeartAni)
            return;
        m_FrogHeartAni->PlayFindAni(cell.m_IcePly, delay);
        m_GrassAni->PlayFrogStepAni(cell.m_IcePly, cell.m_IceExtra);
    }
    else if (isFind)
    {
        // Down to the plies that the cell has left: a prop takes all at once, and a pair tells of each one.
        const int pliesLeft = m_IceAni->Type() == cell.m_IceType ? cell.m_IcePly : 0;
        // A view with 3 plies on a cell that has 1 left plays twice. If the ice type no longer
        // matches, nothing is left and all 3 play. The loop relies on PlayFindAni lowering IcePly,
        // and a repeated call that finds the view up to date plays nothing.
        while (m_IceAni->IcePly() > pliesLeft)
            m_IceAni->PlayFindAni(false, delay);
    }
    else if (cell.IsNotFindNum() && cell.m_IceType == IceType::Ice && cell.m_IcePly == 1)
    {
        // Only a first ply on a number that is not taken is played as new ice.
        m_IceAni->CreateIceAni(IceType::Ice, 1, delay);
    }
}

void CellItem::UpdateWebCell(bool isRemove)
{
    if (isRemove)
    {
        // Let go before it plays out, so a web that returns in the meantime is a new one.
        if (WebAni* web = std::exchange(m_WebAni, nullptr))
            web->PlayFindAni();
    }
    else if (m_CellData && m_CellData->m_IsGhostWeb && !m_WebAni)
    {
        m_WebAni = ArcadeAssetManager::Instance().UseWebAni(m_WebParent);
        m_WebAni->CreateWebAni(WebDelay);
    }
}

void CellItem::UpdateGrassCell(float index, Node* startRect, Vec2 start, float delay)
{
    if (!m_CellData || !m_CellData->IsNotFind() || m_CellData->m_GrassType == GrassType::None)
        return;
    // Patches grow one after another: with no extra delay, index 0 starts after 1.7 s and index 2
    // after 2 * 0.2 + 1.7 = 2.1 s. The number is brought back through the callback, not here.
    m_GrassAni->CreateGrassAni(m_CellData->m_GrassType, startRect, start, index * GrassInterval + delay + GrassDelay,
                               {this, [this] { ReviveUnderGrass(); }});
}

// Grass that lands on a taken cell brings its number back.
void CellItem::ReviveUnderGrass()
{
    DropRewardMarks();
    // The colour on screen is compared because the data already says that the cell is not taken. A
    // number in its normal colour has nothing to bring back.
    if (ExtensionMethod::IsSameColor(m_Text->GetColor(), m_ShowColor))
        return;
    m_Text->SetColor(m_PairColor);
    UpdateTextState(true, StepSeconds);
}

void CellItem::UpdatePlanetState(bool isComplete, float delay)
{
    // The planet stays held until the callback clears the member, so PlanetClick still reaches it
    // up to then.
    if (m_PlanetAni)
        m_PlanetAni->UpdatePlanetState(isComplete, delay, {this, [this] { m_PlanetAni = nullptr; }});
}

void CellItem::UpdateSlimeWeakState(float delay)
{
    if (m_SlimeWeakAni)
        m_SlimeWeakAni->UpdateSlimeWeakState(delay, {this, [this] { m_SlimeWeakAni = nullptr; }});
}

void CellItem::UpdateLetterBoxState(float delay)
{
    // No callback is passed, so the letter box stays held after this, unlike the planet and the
    // weak slime.
    if (m_letterBoxAni)
        m_letterBoxAni->UpdateLetterBoxState(delay);
}

void CellItem::DoorIceClick()
{
    if (m_FrogHeartAni)
        m_FrogHeartAni->Click();
}

void CellItem::PlanetClick()
{
    // Only planets and letter boxes answer a tap here; a weak slime is left out.
    if (m_PlanetAni)
        m_PlanetAni->Click();
    if (m_letterBoxAni)
        m_letterBoxAni->Click();
}

void CellItem::RecycleFireFlyAni()
{
    Release(m_FireFlyAni);
}

void CellItem::RecycleStone()
{
    Release(m_StoneAni);
}
