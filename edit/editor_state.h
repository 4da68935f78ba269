#pragma once

#include "edit/selection.h"
#include "platform/checked.h"

#include <cstdint>

namespace edit {

using platform::Int8;
using platform::UInt8;

// What a left press on the canvas does: move what it grabs, or link elements.
enum class Mode { Move, Add };

// The segment of a link that a press grabbed.
enum class LinkSegment : std::uint8_t { None, First, Middle, Last };

enum class MouseButton { Left, Right, Middle };

// The editor state the handlers share: the mode, what the last press on the canvas reached,
// what the user has selected, the gesture in progress and the palette position.
struct EditorState {
    UInt8 PaletteTop;                           // library entry shown in the first palette cell
    edit::Mode Mode = edit::Mode::Move;         //
    LinkSegment SegmentHit = LinkSegment::None; // None: an element or nothing was pressed
    UInt8 CurElement;       // element index at which the last press scan stopped
    UInt8 CurLink;          // link index at which the last press scan stopped
    Int8 DragIndex{-1};     // palette entry picked for the drag in progress; -1 none
    std::int32_t LastX = 0; // pointer position last drawn as drag feedback
    std::int32_t LastY = 0;
    std::int32_t PressX = 0; // press point of a link being created
    std::int32_t PressY = 0;
    bool Tracking = false; // a gesture of a left press on the canvas is in progress
    edit::Selection selection;
};

} // namespace edit
