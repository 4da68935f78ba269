// The folder of schemes that scheme-render is measured on, and the floor it is measured
// against: the same bytes read and one blank PNG encoded and written per scheme.
#include "bench/bench_scene.h"
#include "bench/modes.h"
#include "model/geometry.h"
#include "model/scheme_files.h"
#include "model/scheme_location.h"
#include "platform/png_encoding.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

namespace bench {

namespace {

std::size_t readWhole(const std::string &path) {
    char buffer[16384];
    std::size_t total = 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        total += static_cast<std::size_t>(got);
    ::close(fd);
    return total;
}

// Every scheme of the same size, and each a little different: the pictures taken in another
// order.
model::Scheme turnedScheme(int number, int elements, const std::vector<std::string> &pictures) {
    std::vector<std::string> turned(pictures);
    std::rotate(turned.begin(), turned.begin() + number % turned.size(), turned.end());
    return spreadScheme(elements, turned);
}

QStringList elementFiles(const QString &folder) {
    return QDir(folder).entryList({"*.ob"}, QDir::Files, QDir::Name);
}

// One scheme's floor: its two files and its pictures read whole, a blank canvas encoded as
// PNG by the same encoder and written.
std::size_t floorOf(const QString &pairs, const QString &library, const QString &out,
                    const QString &elements) {
    QString base = elements.chopped(2);
    std::string ob = QDir(pairs).filePath(elements).toStdString();
    std::size_t bytes = readWhole(ob) + readWhole(QDir(pairs).filePath(base + "lin").toStdString());
    model::SchemeLocation location;
    location.SetSchemeName(QDir(pairs).filePath(elements));
    model::Scheme scheme = model::OpenScheme(location, {});
    for (int i = 1; i <= scheme.ElementCount; ++i)
        bytes += readWhole(QDir(library)
                               .filePath(QString::fromStdString(scheme.Elements[i].FileName.str()))
                               .toStdString());
    QByteArray blank =
        platform::encodePng(platform::Bitmap(model::CanvasWidth, model::CanvasHeight));
    QFile png(QDir(out).filePath(base + "png"));
    if (png.open(QIODevice::WriteOnly))
        png.write(blank);
    return bytes;
}

} // namespace

// make-schemes DIR N [ELEMENTS]: DIR/library holds the bundled pictures, DIR/pairs N schemes of
// ELEMENTS elements and as many links, full ones (20) unless given.
int runMakeSchemes(int argc, char **argv) {
    if (argc < 3)
        return std::fprintf(stderr, "usage: scheme-bench make-schemes DIR N [ELEMENTS]\n"), 2;
    int elements = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, model::MaxElements)
                            : model::MaxElements;
    // Absolute: the picture folder below changes the working directory.
    QDir dir(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    int count = std::atoi(argv[2]);
    dir.mkpath("pairs");
    std::vector<std::string> pictures;
    {
        PictureFolder folder; // copies the pictures; the working directory while it lives
        dir.mkpath("library");
        for (const std::string &name : folder.pictures()) {
            QString picture = QString::fromStdString(name);
            QFile::copy(picture, dir.filePath("library/" + picture));
        }
        pictures = folder.pictures();
    }
    for (int i = 1; i <= count; ++i) {
        model::SchemeLocation location;
        location.SetSchemeName(dir.filePath(QString("pairs/s%1.sch").arg(i, 4, 10, QChar('0'))));
        model::SaveScheme(location, turnedScheme(i, elements, pictures));
    }
    return 0;
}

// render-floor DIR OUT THREADS: the floor of rendering DIR/pairs into OUT.
int runRenderFloor(int argc, char **argv) {
    if (argc < 4)
        return std::fprintf(stderr, "usage: scheme-bench render-floor DIR OUT THREADS\n"), 2;
    QDir dir(QString::fromLocal8Bit(argv[1]));
    QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QString pairs = dir.filePath("pairs"), library = dir.filePath("library");
    QStringList names = elementFiles(pairs);
    std::atomic<std::size_t> next = 0, bytes = 0;
    auto work = [&] {
        for (std::size_t i; (i = next++) < std::size_t(names.size());)
            bytes += floorOf(pairs, library, out, names[int(i)]);
    };
    std::vector<std::jthread> pool;
    for (int t = 1; t < std::max(1, std::atoi(argv[3])); ++t)
        pool.emplace_back(work);
    work();
    pool.clear();
    std::fprintf(stderr, "%lld schemes, %zu bytes read\n", static_cast<long long>(names.size()),
                 bytes.load());
    return 0;
}

} // namespace bench
