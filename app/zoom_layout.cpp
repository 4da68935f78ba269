/*
 * Every zoom is worked out from the places, size and font saved at construction, not from the
 * current ones, so going from 3 to 2 gives exactly twice the original.
 */
#include "app/zoom_layout.h"

#include "app/image_control.h"

#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace app {

// The client needs its final size, direct children and a font sized in pixels beforehand;
// pixelSize() is -1 for one sized in points.
ZoomLayout::ZoomLayout(QWidget *client, QScrollArea *area)
    : client_(client), area_(area), clientSize_(client->size()), font_(client->font()) {
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places_.append({control, control->geometry()});
}

void ZoomLayout::apply(int zoom, QSize around) {
    zoom_ = zoom;
    QFont font = font_;
    font.setPixelSize(font_.pixelSize() * zoom);
    client_->setFont(font);
    for (const Place &p : places_) {
        if (auto *image = dynamic_cast<ImageControl *>(p.control))
            image->setScale(zoom);
        p.control->setGeometry(QRect(p.place.topLeft() * zoom, p.place.size() * zoom));
    }
    QSize size = clientSize_ * zoom;
    client_->setFixedSize(size);
    QWidget *window = area_->window();
    QSize screen = window->screen() ? window->screen()->availableSize() : size;
    area_->setFixedSize(shownSize(size, screen, around));
}

void ZoomLayout::setPlace(QWidget *control, QRect place) {
    for (Place &p : places_)
        if (p.control == control)
            p.place = place;
}

// The lower bound is applied last, so it wins: a screen leaving 80 pixels still gives 100.
QSize ZoomLayout::shownSize(QSize client, QSize screen, QSize around) {
    return client.boundedTo(screen - around).expandedTo(QSize(100, 100));
}

} // namespace app
