// The canvas view's full repaint at a zoom beside the floor: the same bitmap drawn scaled by a
// bare QPainter::drawImage into an image of the same size. Both paint every pixel of the
// zoomed canvas, once per run; the median of the runs is printed, in milliseconds.
#include "bench/modes.h"

#include "app/canvas_view.h"
#include "platform/bitmap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace bench {

namespace {

double medianMs(int runs, const std::function<void()> &paint) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        paint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

platform::Bitmap noise(int width, int height) {
    platform::Bitmap bitmap(width, height);
    std::mt19937 random(1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, random() & 0xFFFFFF);
    return bitmap;
}

} // namespace

int runZoomPaint(int argc, char **argv) {
    QApplication application(argc, argv);
    const platform::Bitmap bitmap = noise(457, 481);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
    std::printf("zoom  view_ms  bare_drawImage_ms  ratio\n");
    for (int zoom : {1, 4, 8}) {
        app::CanvasView view(bitmap, nullptr);
        view.resize(457 * zoom, 481 * zoom);
        view.setZoom(zoom);
        QImage target(view.size(), QImage::Format_RGB32);
        double shown = medianMs(runs, [&] { view.render(&target); });
        QImage bare(view.size(), QImage::Format_RGB32);
        const QImage source = bitmap.view();
        double floor = medianMs(runs, [&] {
            QPainter painter(&bare);
            painter.drawImage(bare.rect(), source);
        });
        if (target != bare)
            std::printf("the two images differ at %dx\n", zoom);
        std::printf("%dx    %7.2f  %17.2f  %5.2f\n", zoom, shown, floor, shown / floor);
    }
    return 0;
}

} // namespace bench
