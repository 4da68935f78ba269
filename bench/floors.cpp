/*
 * Does the bare system calls and integer tests that the editor's operations are measured against.
 * The readAndFill overloads stand beside repaints, testEachOnce beside the press scan, and
 * replaceTwoFiles and readTwoFiles beside Save and Open. Results that nobody uses go through
 * DoNotOptimize, so that the compiler keeps the work that makes them.
 */
#include "bench/floors.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

namespace {

void readWhole(const char *path) {
    char buffer[16384];
    int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return;
    while (::read(fd, buffer, sizeof buffer) > 0)
        benchmark::DoNotOptimize(buffer);
    ::close(fd);
}

void fill(int width, int height) {
    // Kept between calls, so memory is allocated only when a larger raster is asked for; later
    // calls pay for the fill alone.
    static std::vector<std::uint32_t> raster;
    raster.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::fill(raster.begin(), raster.end(), 0xFFFFFFu);
    benchmark::DoNotOptimize(raster.data());
}

void writeSynced(const std::string &path, const std::string &bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

// An fsync of the folder makes its names durable, that is the links, renames and removals, which
// syncing a file's contents does not promise.
void syncFolder(const std::string &folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

bool between(std::int32_t lo, std::int32_t hi, std::int32_t v) {
    return lo < v && v < hi;
}

bool near(std::int32_t line, std::int32_t v) {
    return std::abs(line - v) <= 4;
}

// Takes the route as start, middle and end segment and returns the number of the first one hit, or
// 0. With no offsets, ends (40, 48) and (132, 160) and MidCoord 86, the point (60, 50) gives 1 and
// (88, 100) gives 2.
int segmentOf(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
              const model::TSchemeLink &link, std::int32_t x, std::int32_t y) {
    std::int32_t startY = fy + link.StartOffset, endY = ty + link.EndOffset;
    if (near(startY, y) && between(fx, link.MidCoord, x))
        return 1;
    if (near(link.MidCoord, x) && between(startY, endY, y))
        return 2;
    if (near(endY, y) && between(tx, link.MidCoord, x))
        return 3;
    return 0;
}

} // namespace

void readAndFill(const model::Scheme &scheme, int width, int height) {
    // Elements count from 1. A picture shared by several elements is read once for each of them,
    // so 20 elements cost 20 reads.
    for (int i = 1; i <= scheme.ElementCount; ++i)
        readWhole(std::string(scheme.Elements[i].FileName.view()).c_str());
    fill(width, height);
}

void readAndFill(const model::Library &library, int cells, int width, int height) {
    // LibraryTable is read from 0, and a library with fewer entries than cells limits the reads.
    for (int i = 0; i < std::min<int>(cells, library.LibraryCount); ++i)
        readWhole(std::string(library.LibraryTable[i].FileName.view()).c_str());
    fill(width, height);
}

// Returns the element's number, 100 plus the link's zero-based index, or 0 for a miss. Elements go
// first and the first hit ends the scan, so only a miss tests everything.
int testEachOnce(const model::Scheme &scheme, std::int32_t x, std::int32_t y) {
    const model::TSchemeElement *elements = &scheme.Elements[1];
    for (int i = 0; i < scheme.ElementCount; ++i)
        if (std::abs(elements[i].X - x) <= 16 && std::abs(elements[i].Y - y) <= 16)
            return i + 1;
    const model::TSchemeLink *links = &scheme.Links[1];
    for (int i = 0; i < scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = links[i];
        const model::TSchemeElement &from = elements[link.FromElement - 1];
        const model::TSchemeElement &to = elements[link.ToElement - 1];
        // Kind 2 swaps x and y throughout, so one segment test serves both directions.
        int segment = link.Kind == 1   ? segmentOf(from.X, from.Y, to.X, to.Y, link, x, y)
                      : link.Kind == 2 ? segmentOf(from.Y, from.X, to.Y, to.X, link, y, x)
                                       : 0;
        if (segment)
            return 100 + i;
    }
    return 0;
}

void replaceTwoFiles(const std::string &folder, const std::string &first,
                     const std::string &second) {
    std::string a = folder + "/floor-a", b = folder + "/floor-b";
    writeSynced(a + ".tmp", first);
    writeSynced(b + ".tmp", second);
    ::link(a.c_str(), (a + ".bak").c_str());
    ::link(b.c_str(), (b + ".bak").c_str());
    // The journal names both files and, with the backups, is synced before the first rename. It is
    // removed only after the renames are synced, so at each point the folder tells whether a
    // replacement was under way.
    writeSynced(folder + "/floor.journal", "a\nb\n");
    syncFolder(folder);
    ::rename((a + ".tmp").c_str(), a.c_str());
    ::rename((b + ".tmp").c_str(), b.c_str());
    syncFolder(folder);
    ::unlink((folder + "/floor.journal").c_str());
    syncFolder(folder);
    ::unlink((a + ".bak").c_str());
    ::unlink((b + ".bak").c_str());
}

// Both files must exist beforehand. Closing the folder's descriptor at the end also releases the
// shared lock.
void readTwoFiles(const std::string &folder, const std::string &first, const std::string &second) {
    int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::flock(lock, LOCK_SH | LOCK_NB);
    std::string journal = folder + "/.floorsaving";
    struct stat status;
    benchmark::DoNotOptimize(::stat(journal.c_str(), &status));
    for (const std::string *file : {&first, &second}) {
        int fd = ::open(file->c_str(), O_RDONLY);
        ::fstat(fd, &status);
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
    ::close(lock);
}

} // namespace bench
