// What every dialog of the program shares: centring over its owner, the F1 help hook that brings help
// requests to the innermost dialog that asked for them, control helpers, and sizing fields to a number
// of fixed-pitch cells. Every routine acts on the current window, which is a dialog when they are used.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/api/Handles.h"
#include "platform/api/Messages.h"

namespace tjr {

// The message a hooked dialog gets when F1 is pressed in it: p1 is the control that had the focus.
inline constexpr plat::MessageId HelpRequestMessage = plat::msg::User + 100;

// The help file every topic lives in.
inline constexpr const char* helpFileName = "TJR.HLP";

void CentreDialog();
void InstallHelpHook();
void RemoveHelpHook();
// The dialog that gets help requests; none while no hook is installed.
plat::Wnd HookedDialog();
// The message filter behind the hook; the platform calls it, the program never does.
bool HelpFilter(int code, plat::Message& message);
// Opens a topic of the help file for the current window.
void ShowHelpTopic(int topic);
void ShowHelpIndex();

void CheckControl(int id);
void UncheckControl(int id);
void EnableControl(int id);
void DisableControl(int id);
void SetFixedFont(int id);
// The control's rectangle in the dialog's client coordinates.
plat::Rect GetControlRect(int id);
void PlaceRightOf(int id, int anchorId);

// How FitControlToText places the control's new width.
enum class FitAlignment {
    CentredBesideScrollBar = 0,
    Centred = 1,
    LeftKept = 2
};
// Gives the control the fixed-pitch font and sizes it for `chars` characters on `lines` lines; lines 0
// means a list box (its height kept, room for its scroll bar added).
void FitControlToText(int id, FitAlignment alignment, int chars, int lines);

} // namespace tjr
