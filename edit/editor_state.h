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

// The editor state the canvas's handlers share: the mode, what the last press on the canvas
// reached and what the user has selected. The gesture in progress keeps its own data.
struct EditorState {
    edit::Mode Mode = edit::Mode::Move;         //
    LinkSegment SegmentHit = LinkSegment::None; // None: an element or nothing was pressed
    UInt8 CurElement;          // element index at which the last press scan stopped
    UInt8 CurLink;             // link index at which the last press scan stopped
    edit::Selection selection; // what the user has chosen on the canvas
};

// The palette's position and its pick.
struct PaletteState {
    UInt8 PaletteTop;   // library entry shown in the first palette cell
    Int8 DragIndex{-1}; // palette entry picked for the drag in progress; -1 none
};

} // namespace edit
