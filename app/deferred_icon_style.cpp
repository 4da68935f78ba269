/*
 * Hands out two of the style's standard icons as placeholders that know only the base style and
 * which icon is meant. The first request for a picture or a size goes through loaded(), which
 * fetches the real icon and keeps it for later requests. Other icons come from the proxied style
 * at once.
 */
#include "app/deferred_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace app {

namespace {

// Takes the icon from the base style the first time it is asked for its pictures.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle *base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return loaded().availableSizes(mode, state);
    }
    // The base style has a picture for it: asking loads nothing.
    bool isNull() override { return false; }
    // A copy starts unloaded and fetches the icon for itself, even when this one already has it.
    QIconEngine *clone() const override { return new DeferredIcon(base_, which_); }

private:
    const QIcon &loaded() {
        // Should the style be destroyed before the first request, base_ is null and an empty icon
        // is kept instead, so the dereference below is valid either way.
        if (!icon_ && base_)
            icon_ = base_->standardIcon(which_);
        if (!icon_)
            icon_ = QIcon();
        return *icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                      const QWidget *widget) const {
    // The option and widget are not kept, since they may be gone by the time the icon is loaded.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace app
