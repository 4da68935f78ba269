#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace testing_support {

// Qt wants a runtime folder of the user's own; where none is set (a CI runner, a shell over
// ssh) it warns and falls back to one shared by every program of the user. A test program
// gets a private one instead, made with the owner-only permissions Qt asks for and removed
// when the program ends.
class RuntimeFolder {
public:
    RuntimeFolder() {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && folder_.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
    }

private:
    QTemporaryDir folder_;
};

} // namespace testing_support
