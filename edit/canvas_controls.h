#pragma once

namespace edit {

// The two controls of the window that editing on the canvas sets.
class CanvasControls {
public:
    virtual ~CanvasControls() = default;

    virtual void setSaveEnabled(bool enabled) = 0;
    // Whether a right click on the canvas opens its popup menu.
    virtual void setPopupArmed(bool armed) = 0;
};

} // namespace edit
