#pragma once

#include "model/scheme.h"
#include "support/own_home.h"
#include "support/pixels.h"

#include <QProcess>
#include <QString>

#include <string>

namespace testing_support {

// The text of scheme-tool's dump for a scheme, which its load writes back as a pair.
inline std::string dumpOf(const model::Scheme &scheme) {
    std::string text = "elements " + std::to_string(scheme.ElementCount) + "\n";
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const model::TSchemeElement &e = scheme.Elements[i];
        text += std::to_string(i) + " X=" + std::to_string(e.X) + " Y=" + std::to_string(e.Y) +
                " FileName=\"" + e.FileName.str() + "\" Pad=0\n";
    }
    text += "links " + std::to_string(scheme.LinkCount) + "\n";
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &l = scheme.Links[i];
        text += std::to_string(i) + " MidCoord=" + std::to_string(l.MidCoord) +
                " StartOffset=" + std::to_string(l.StartOffset) +
                " EndOffset=" + std::to_string(l.EndOffset) +
                " FromElement=" + std::to_string(l.FromElement) +
                " ToElement=" + std::to_string(l.ToElement) + " Kind=" + std::to_string(l.Kind) +
                " Pad=0\n";
    }
    return text;
}

// Another program saving over a pair: scheme-tool's load --force, with its own home and XDG
// folders, writes the scheme as the pair of pairFile. scheme-tool's message when it fails.
inline std::string rewriteWithTool(const QString &tool, const QString &pairFile,
                                   const model::Scheme &scheme) {
    TempFolder home;
    QProcess process;
    process.setProcessEnvironment(ownHomeEnvironment(home));
    process.start(tool, {"load", "-", "-o", pairFile, "--force"});
    if (!process.waitForStarted())
        return "scheme-tool does not start";
    process.write(QByteArray::fromStdString(dumpOf(scheme)));
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitCode() != 0)
        return "scheme-tool failed: " + process.readAllStandardError().toStdString();
    return {};
}

} // namespace testing_support
