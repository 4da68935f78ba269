// Editing on the canvas: the press scan, the drag gestures of both modes, deleting.
#include "app/tform1.h"

#include "edit/deleting.h"
#include "edit/gesture.h"
#include "edit/hit_test.h"
#include "edit/linking.h"
#include "edit/press_scan.h"

namespace app {

namespace {

// Built afresh for each event. The redraw callback holds the form by reference, so a context must
// not outlive the form.
edit::EditContext editContext(TForm1 &form) {
    return {form, form.scheme, form.Image2Canvas(), form.windowSystem(),
            [&form] { form.DrawScheme(); }};
}

} // namespace

void TForm1::Image2MouseDown(MouseButton Button, std::int32_t X, std::int32_t Y) {
    edit::EditContext context = editContext(*this);
    edit::pressCanvas(context, Button, X, Y);
}

void TForm1::Image2MouseMove(std::int32_t X, std::int32_t Y) {
    edit::EditContext context = editContext(*this);
    edit::moveCanvas(context, X, Y);
}

// The button is left out: releasing either one reaches releaseCanvas with just the position, so a
// gesture cannot depend here on which button ended it.
void TForm1::Image2MouseUp(MouseButton, std::int32_t X, std::int32_t Y) {
    edit::EditContext context = editContext(*this);
    edit::releaseCanvas(context, X, Y);
}

bool TForm1::HitLink(std::int32_t X, std::int32_t Y, std::uint8_t j) {
    return edit::HitLink(*this, scheme, X, Y, j);
}

void TForm1::DrawRubberBand(std::int32_t SourceX, std::int32_t SourceY, std::int32_t X,
                            std::int32_t Y) {
    edit::DrawRubberBand(Image2Canvas(), SourceX, SourceY, X, Y);
}

// Deleting needs no pointer position; it works on the selection reached through the context, which
// also carries the redraw callback.
void TForm1::Delete1Click() {
    edit::EditContext context = editContext(*this);
    edit::deleteSelection(context);
}

// Forwards to the other command, so both ways of deleting stay alike.
void TForm1::N6Click() {
    Delete1Click();
}

} // namespace app
