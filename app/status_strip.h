#pragma once

#include "edit/editor_state.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTimer;

namespace app {

// The status bar in the free strip under the canvas: the pointer's canvas coordinates and the
// hint of the mode, and the canvas zoom; for a few seconds after a file command, what it did in the
// hint's place.
class StatusStrip : public QWidget {
public:
    explicit StatusStrip(QWidget *parent);

    // The pointer over the canvas, or none when it has left.
    void showPointer(std::optional<QPoint> at);
    void showMode(edit::Mode mode);
    void showResult(const QString &result);
    // The canvas zoom, at the strip's right end.
    void showZoom(const QString &zoom);
    // How long a result stays, ResultShownMs unless set.
    void setResultShownFor(int milliseconds);

private:
    QLabel *pointer_;
    QLabel *hint_;
    QLabel *result_;
    QLabel *zoom_;
    QTimer *resultTimer_;
};

// How long a command's result stays before the hint has the strip to itself again.
inline constexpr int ResultShownMs = 6000;

// The hint of each mode.
QString modeHint(edit::Mode mode);

} // namespace app
