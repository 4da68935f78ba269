#pragma once

#include "platform/checked.h"

#include <cstdint>

namespace edit {

using platform::Int8;
using platform::UInt8;

inline constexpr int ModeMove = 0;
inline constexpr int ModeAdd = 1;

enum class MouseButton { Left, Right, Middle };

// The editor state the handlers share: the mode, what the last press on the canvas reached,
// the gesture in progress and the palette position.
struct EditorState {
    UInt8 PaletteTop;       // library entry shown in the first palette cell
    UInt8 Mode;             // ModeMove or ModeAdd
    UInt8 SegmentHit;       // 0: an element or nothing; 1..3: the link segment grabbed
    UInt8 CurElement;       // element index at which the last press scan stopped
    UInt8 CurLink;          // link index at which the last press scan stopped
    Int8 DragIndex{-1};     // palette entry picked for the drag in progress; -1 none
    std::int32_t LastX = 0; // pointer position last drawn as drag feedback
    std::int32_t LastY = 0;
    std::int32_t PressX = 0; // press point of a link being created
    std::int32_t PressY = 0;
    bool Tracking = false; // a gesture of a left press on the canvas is in progress
};

} // namespace edit
