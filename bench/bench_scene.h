#pragma once

#include "model/scheme.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace bench {

// A temporary folder holding copies of the bundled pictures and library; it is the working
// directory while it lives.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    const std::vector<std::string> &pictures() const { return pictures_; }
    std::string path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
    QString previous_;
    std::vector<std::string> pictures_;
};

// A scheme of `count` elements spread over the canvas, each with a picture of the folder, and
// `count` links joining each element to the next, both kinds taking turns.
model::Scheme spreadScheme(int count, const std::vector<std::string> &pictures);

// Where a press on a spread scheme reaches nothing.
inline constexpr int MissX = 2;
inline constexpr int MissY = 2;

} // namespace bench
