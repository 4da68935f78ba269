// Editing on the canvas: the press scan, the drag gestures of both modes, deleting.
#include "app/tform1.h"

namespace app {

// TODO: the press scan and the start of a gesture.
void TForm1::Image2MouseDown(MouseButton, std::int32_t, std::int32_t) {}

// TODO: drag feedback.
void TForm1::Image2MouseMove(std::int32_t, std::int32_t) {}

// TODO: the end of a gesture.
void TForm1::Image2MouseUp(MouseButton, std::int32_t, std::int32_t) {}

// TODO: the hit test of one link.
bool TForm1::HitLink(std::int32_t, std::int32_t, std::uint8_t) {
    return false;
}

// TODO: the line of a link being made.
void TForm1::DrawRubberBand(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

// TODO: delete the selected element or link.
void TForm1::Delete1Click() {}

void TForm1::N6Click() {
    Delete1Click();
}

} // namespace app
