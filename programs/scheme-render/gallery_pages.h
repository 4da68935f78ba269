#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace scheme_render {

// One element of a scheme as its page lists it.
struct ElementLine {
    QString caption; // from the library; empty when no library names the picture
    QString fileName;
    int x = 0, y = 0;
};

// One pair of a gallery: what its card and its page show. Its files lie in schemes/, named
// after base: BASE.html, BASE.svg, BASE.png, BASE.thumb.png and the pair, BASE.ob and BASE.lin.
struct GalleryScheme {
    QString name;   // the pair's name, "AMP"
    QString base;   // the name of its files, unique in the gallery: "AMP", "AMP-2"
    QString folder; // the folder it was found in, as given
    bool hasLinksFile = false;
    bool isScheme = false; // its elements file reads: it has a drawing
    bool hasSvg = false;
    int elementCount = 0, linkCount = 0;
    QDateTime changed;    // the later of its two files' times
    QSize thumbnail;      // the size of BASE.thumb.png
    QStringList problems; // what is wrong with the pair or its pictures
    std::vector<ElementLine> elements;
};

// The gallery's front page: a card for each scheme and a search box that keeps the cards whose
// name or captions hold every word typed. All links are relative; nothing is fetched from
// elsewhere.
QString indexPage(const std::vector<GalleryScheme> &schemes, const QStringList &folders);

// The page of one scheme, in schemes/: its drawing, its elements, its files to download.
QString schemePage(const GalleryScheme &scheme);

} // namespace scheme_render
