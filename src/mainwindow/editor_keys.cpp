// The main window's keyboard commands: the window sees every key first
// (keypreview.h) and runs the command of the key (windowrules/keycommands.h) by
// setting the bars of the Pos. panel, zooming or deleting. The object list
// needs no forwarding of its own: its keys reach the window like any other's.
#include "editor.h"

#include "editor_controls.h"

#include "platform/scopedflag.h"
#include "windowrules/keycommands.h"

namespace uvo {

bool Editor::Form_KeyDown(int keyCode, int shift)
{
    const EditorControls& c = *c_;
    const KeyBars bars{c.ScrObjX->value(), c.ScrObjY->value(), c.scrObjZ->value(), c.scrObjRotate->value(),
                       c.scrObjRotate->singleStep()};
    const KeyCommand k = KeyDownCommand(st_.guard.KeyboardActive, keyBusy_, keyCode, shift, bars);
    if (k.beep) st_.uiRef().beep();
    if (k.activate) st_.guard.KeyboardActive = true;
    if (k.showStatus) st_.uiRef().setStatusText(k.status);
    if (!st_.guard.KeyboardActive || (shift & kCtrlBit)) return false;
    if (k.runDelete) mnuDelete_Click();
    {
        ScopedFlag busy(keyBusy_);
        switch (k.bar) {
        case KeyCommand::Bar::X: c.ScrObjX->setValue(k.value); break;
        case KeyCommand::Bar::Y: c.ScrObjY->setValue(k.value); break;
        case KeyCommand::Bar::Z: c.scrObjZ->setValue(k.value); break;
        case KeyCommand::Bar::Heading: c.scrObjRotate->setValue(k.value); break;
        case KeyCommand::Bar::None: break;
        }
        if (!k.zoom.isEmpty()) Zoom(k.zoom);
        if (k.properties) mnuProp_Click();
    }
    update();
    return k.swallow;
}

}  // namespace uvo
