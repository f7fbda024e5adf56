#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class CircularScrollRect;
class Image;
class InputField;
struct EventInfo;

// The player's profile: a card with the name and avatar, and the avatars to choose from. Closing it saves both, and
// needs a valid name.
class PlayerPhotoSelectDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;
    void OnShowOver() override;

private:
    void ShowPhotoList();
    void OnSelectPhotoItem(const EventInfo& info);
    void ShowPhoto(const std::string& id);
    void HideForEntrance();
    void OnClickClose();
    void Save(const std::string& name);
    void PlayExit();

    Ref<InputField> m_NameInputField;
    Ref<Image> m_imgPlayerPhoto;
    Ref<CircularScrollRect> m_circularScrollRect;
    Ref<Node> m_ParentRt;
    Ref<ButtonTouchEffect> m_btnClose;
    Ref<Node> m_transCloseBtn;
    Ref<Node> m_photoBg;
    // The list's panel and its arrow slide from where the layout has them to these places, and back.
    Ref<Node> m_transArrow;
    Ref<Node> m_arrowPos;
    Ref<Node> m_transPanel;
    Ref<Node> m_panelPos;

    std::string selectedPhotoId;
    std::string selectedFrameId;
    // No avatar is ticked before the first tap.
    bool m_HasPicked = false;
    Vec2 posArrowOrigion;
    Vec2 posPanelOrigion;
    Tween m_Entrance;
};
