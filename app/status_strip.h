#pragma once

#include "edit/editor_state.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace app {

// The status bar in the free strip under the canvas: the pointer's canvas coordinates, the
// hint of the mode, and what the last file command did.
class StatusStrip : public QWidget {
public:
    explicit StatusStrip(QWidget *parent);

    // The pointer over the canvas, or none when it has left.
    void showPointer(std::optional<QPoint> at);
    void showMode(edit::Mode mode);
    void showResult(const QString &result);

private:
    QLabel *pointer_;
    QLabel *hint_;
    QLabel *result_;
};

// The hint of each mode.
QString modeHint(edit::Mode mode);

} // namespace app
