#pragma once

#include "app/ui/UIBase.h"

class Button;
class ButtonTouchEffect;
class CircularScrollRect;
class Rig;
class TenRushPlayerView;

// The whole leaderboard of the ten rush, under the player's own card, whose avatar leads to the profile.
class TenRushLeaderBoardDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowHeader();
    void RefreshLocalPlayerPhoto();
    void InitLeaderBoard();
    void ShakeBell();

    Ref<Button> m_BtnBell;
    Ref<Button> m_BtnPhoto;
    Ref<ButtonTouchEffect> m_BtnBack;
    Ref<TenRushPlayerView> m_Header;
    Ref<Rig> m_Bell;
    Ref<CircularScrollRect> m_CircularScrollRect;
};
