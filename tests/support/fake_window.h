#pragma once

#include "app/window_controls.h"
#include "fake_window_system.h"

#include <vector>

namespace testing_support {

// The scripted window of the app's tests: the fake dialogs and boxes, and the controls the
// editor reads and moves, recorded.
class FakeWindow : public FakeWindowSystem, public app::WindowControls {
public:
    bool gridChecked() const override { return grid; }
    void setPalettePosition(int position) override { palettePositions.push_back(position); }
    void closeWindow() override { ++closes; }

    bool grid = false;
    std::vector<int> palettePositions;
    int closes = 0;
};

} // namespace testing_support
