#pragma once

namespace app {

// Where a drag stands over a control.
enum class DragState { Enter, Leave, Move };

} // namespace app
