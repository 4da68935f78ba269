#pragma once

#include "app/main_window.h"
#include "render/palette_painter.h"
#include "support/shown_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

// The editor in a real X window, driven by real input through the X server.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under an X server";
        window.show();
        window.raise();
        window.activateWindow();
        showStartedUp(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(); })) << "the screen shows it";
    }
    // The screen shows the window as it painted itself: the palette filled, the canvas white.
    bool shown() {
        return onScreen(control("palette"), {4, 4}) == QColor::fromRgb(render::PaletteYellow) &&
               onScreen(control("canvas"), {200, 200}) == QColor(Qt::white);
    }
    QWidget *control(const char *name) { return window.findChild<QWidget *>(name); }
    // What the screen shows at a point of a control; the screenshot counts in device pixels.
    QColor onScreen(QWidget *widget, QPoint at) {
        QPoint global = widget->mapToGlobal(at);
        QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return shot.pixelColor((QPointF(global) * shot.devicePixelRatio()).toPoint());
    }

    app::MainWindow window;
};

} // namespace testing_support
