/*
 * Lays out stored versions as a text table, one row each below a heading, in the order given. Each
 * version's file is read to count its records, while its time and size come from the list itself.
 */
#include "scheme-tool/versions.h"

#include "model/scheme_codec.h"
#include "platform/run_error.h"
#include "platform/shown_text.h"

#include <QDateTime>

#include <cstdio>

namespace scheme_tool {

namespace {

std::string keptAt(std::int64_t micros) {
    // The time is in microseconds and Qt takes milliseconds; the result is in local time.
    QDateTime time = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

std::string recordCount(const std::optional<std::string> &bytes, std::size_t recordSize) {
    // The division drops a partial record at the end, so 2.5 records count as 2.
    return bytes ? std::to_string(bytes->size() / recordSize) : "-";
}

std::string row(const std::string &time, const std::string &elements, const std::string &links,
                const std::string &bytes, const std::string &file) {
    char text[96];
    std::snprintf(text, sizeof text, "%-19s  %8s  %5s  %7s  ", time.c_str(), elements.c_str(),
                  links.c_str(), bytes.c_str());
    // The path is added outside the fixed buffer, so a long one is not cut.
    return text + file + "\n";
}

} // namespace

std::string versionsText(const std::vector<model::StoredVersion> &versions) {
    std::string text = row("kept", "elements", "links", "bytes", "file");
    for (const model::StoredVersion &version : versions) {
        // A version that cannot be read keeps both question marks and still gets its row, apart
        // from "-" for an absent file.
        std::string elements = "?", links = "?";
        try {
            model::VersionContents contents = model::readVersion(version.path);
            elements = recordCount(contents.elements, model::ElementRecordSize);
            links = recordCount(contents.links, model::LinkRecordSize);
        } catch (const platform::RunError &) {
        }
        text += row(keptAt(version.time), elements, links, std::to_string(version.size),
                    platform::shownText(version.path));
    }
    return text;
}

} // namespace scheme_tool
