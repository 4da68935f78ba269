// Draws the bundled sample library of scheme symbols.
//
// Usage: sample-pictures <folder>
//
// Writes one 32 x 32 24-bit BMP file per symbol and a Bmp.txt list with
// "<filename> <caption>" lines (Windows-1251, CR LF) into the folder. The symbols are drawn
// with the editor's own canvas and saved by Qt's image writer.

#include "platform/code_page.h"
#include "sample_symbols.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr std::size_t MaxNameLength = 20;
constexpr int PixelsPerMetre = 2835; // 72 dpi

bool writeFile(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool writeSample(const std::filesystem::path &folder, const samples::Sample &sample) {
    samples::Pen pen;
    sample.draw(pen);
    QImage image = pen.bitmap().toImage();
    image.setDotsPerMeterX(PixelsPerMetre);
    image.setDotsPerMeterY(PixelsPerMetre);
    return image.save(QString::fromStdString((folder / sample.file).string()), "BMP");
}

// The editor shows names and captions of up to 20 single-byte characters.
bool checkNames(const samples::Sample &sample, const std::string &caption) {
    if (sample.file.size() <= MaxNameLength && caption.size() <= MaxNameLength)
        return true;
    std::cerr << "name too long: " << sample.file << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::cerr << "usage: sample-pictures <folder>\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    std::string list;
    for (const samples::Sample &sample : samples::Library) {
        const std::string caption = platform::fromUnicode(QString::fromUtf8(
            sample.caption.data(), static_cast<qsizetype>(sample.caption.size())));
        if (!checkNames(sample, caption))
            return 1;
        if (!writeSample(folder, sample)) {
            std::cerr << "cannot write " << (folder / sample.file) << '\n';
            return 1;
        }
        list += std::string(sample.file) + ' ' + caption + "\r\n";
    }
    if (!writeFile(folder / "Bmp.txt", list)) {
        std::cerr << "cannot write " << (folder / "Bmp.txt") << '\n';
        return 1;
    }
    std::cout << "wrote " << samples::Library.size() << " pictures to " << folder << '\n';
    return 0;
}
