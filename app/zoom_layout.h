#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace app {

// The window's controls at a whole zoom: every control keeps its place and size in the
// client area's own units, each unit shown as zoom by zoom pixels, the font with them. The
// client area scrolls when it would not fit the screen.
class ZoomLayout {
public:
    // Takes the places of the client's controls as they are now, at zoom 1.
    ZoomLayout(QWidget *client, QScrollArea *area);

    // Shows the controls at this zoom, the client area no larger than the screen leaves room
    // for besides the window's frame and menu bar (around).
    void apply(int zoom, QSize around);
    int zoom() const { return zoom_; }

    // A control's new place at zoom 1, from the next apply on.
    void setPlace(QWidget *control, QRect place);

    // The largest size the client area may show, in pixels, on a screen of this size.
    static QSize shownSize(QSize client, QSize screen, QSize around);

private:
    struct Place {
        QWidget *control;
        QRect place;
    };

    QWidget *client_;
    QScrollArea *area_;
    QSize clientSize_;
    QFont font_;
    QList<Place> places_;
    int zoom_ = 1;
};

} // namespace app
