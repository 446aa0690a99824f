/*
 * Hands each control's class description to RegisterWindowClass, one call per control, so a
 * further standard control needs its own call here before windows of its class can be created.
 */
#include "platform/controls/StandardControls.h"

#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/MessageBoxIcon.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Static.h"

namespace plat::controls {

void RegisterStandardControls() {
    RegisterWindowClass(ButtonClass());
    RegisterWindowClass(StaticClass());
    RegisterWindowClass(EditClass());
    RegisterWindowClass(ListBoxClass());
    RegisterWindowClass(ScrollBarClass());
    RegisterWindowClass(BoxIconClass());
}

} // namespace plat::controls
