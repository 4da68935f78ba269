#pragma once

#include "platform/picture.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Pictures that failed to load, so that each failing file is reported once, not at every
// repaint, until it has loaded again.
class ImageFailures {
public:
    // Records a failure; true when it is new and should be reported.
    bool failed(std::string_view fileName);
    void loaded(std::string_view fileName);
    // The files of the failures reported so far, in the order of their reports.
    const std::vector<std::string> &reportedFiles() const { return reported_; }

private:
    std::set<std::string, std::less<>> failing_;
    std::vector<std::string> reported_;
};

// Messages gathered during a repaint, to be shown once it has finished.
using Reports = std::vector<std::string>;

// Loads a picture into the shared image object; a failure is recorded in the reports (once
// for each failing file) and the result is false.
bool loadPicture(platform::Picture &picture, std::string_view fileName, ImageFailures &failures,
                 Reports &reports);

} // namespace render
