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
    struct Failure {
        std::string fileName;
        std::string cause;
    };

    // Records a failure and its cause; true when it is new and should be reported.
    bool failed(std::string_view fileName, std::string_view cause);
    void loaded(std::string_view fileName);
    // The failures reported so far, in the order of their reports.
    const std::vector<Failure> &reported() const { return reported_; }

private:
    std::set<std::string, std::less<>> failing_;
    std::vector<Failure> reported_;
};

// Messages gathered during a repaint, to be shown once it has finished.
using Reports = std::vector<std::string>;

// The message of a picture that failed to load, naming the picture: the loader's message
// where it names the file already, "NAME: message" otherwise.
std::string pictureMessage(std::string_view fileName, const std::string &message);

// Loads a picture into the shared image object; a failure is recorded in the reports (once
// for each failing file) and the result is false.
bool loadPicture(platform::Picture &picture, std::string_view fileName, ImageFailures &failures,
                 Reports &reports);

} // namespace render
