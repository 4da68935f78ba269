/*
 * Builds the HTML of the gallery as strings: an index with one card for each scheme, and a page
 * for each scheme with its drawing, elements and downloads. Both start from head, which leaves the
 * body open, and close it themselves. The pages work as plain files: the style and the search
 * script are part of the HTML, and links are relative, so the index puts "schemes/" before names
 * that a scheme's page uses bare. The search needs no server either, as each card carries its own
 * searchable text in an attribute.
 */
#include "programs/scheme-render/gallery_pages.h"

#include "model/geometry.h"

#include <QUrl>

namespace scheme_render {

namespace {

// Quotes are escaped as well as angle brackets and ampersands, so the result fits inside a
// double-quoted attribute as well as between tags.
QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

// A file name as a relative link.
QString link(const QString &fileName) {
    // A slash is encoded too, so a folder must be put in front of the result and not passed in: "a
    // b#.html" becomes "a%20b%23.html".
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString counts(const GalleryScheme &scheme) {
    if (!scheme.isScheme)
        return "not a scheme";
    // Gives "1 link" but "0 links" and "2 links".
    auto counted = [](int n, const char *word) {
        return QString("%1 %2%3").arg(n).arg(word).arg(n == 1 ? "" : "s");
    };
    return counted(scheme.elementCount, "element") + ", " + counted(scheme.linkCount, "link");
}

// The attribute holds the moment in UTC for programs to read, while the visible text keeps the
// time zone that changed is in, down to the minute.
QString dateOf(const GalleryScheme &scheme) {
    return QString("<time datetime=\"%1\">%2</time>")
        .arg(scheme.changed.toUTC().toString(Qt::ISODate),
             scheme.changed.toString("yyyy-MM-dd HH:mm"));
}

// What the search box looks through: the name and every caption, in lower case.
QString searchText(const GalleryScheme &scheme) {
    // Each caption is kept once, however many elements share it. The line break between entries
    // stops a search word from matching across two captions, because the script splits what is
    // typed at white space. Lower case here matches the script, which lowers the typed text too.
    QStringList words{scheme.name};
    for (const ElementLine &element : scheme.elements)
        if (!element.caption.isEmpty() && !words.contains(element.caption))
            words << element.caption;
    return words.join('\n').toLower();
}

// The script hides cards through the hidden attribute; the [hidden] rule is marked important so
// that a display rule elsewhere in the sheet cannot bring a hidden element back.
const char *Style = R"(<style>
body { font-family: sans-serif; margin: 1.5rem; color: #222; }
[hidden] { display: none !important; }
header { display: flex; flex-wrap: wrap; gap: 1rem; align-items: baseline; }
h1 { margin: 0 0 1rem; font-size: 1.6rem; }
#search { font-size: 1rem; padding: 0.3rem 0.5rem; min-width: 16rem; }
#schemes { list-style: none; padding: 0; display: grid; gap: 1rem;
           grid-template-columns: repeat(auto-fill, minmax(190px, 1fr)); }
#schemes li { border: 1px solid #ccc; border-radius: 4px; padding: 0.6rem; }
#schemes li.damaged { border-color: #e02020; }
.thumb { display: flex; align-items: center; justify-content: center; height: 160px; }
.name { font-weight: bold; margin-top: 0.4rem; }
.counts, .date, .folder { color: #555; font-size: 0.9rem; }
.problems { color: #b00000; overflow-wrap: anywhere; }
figure { margin: 1rem 0; }
figure img { border: 1px solid #ccc; max-width: 100%; height: auto; }
</style>
)";

// A card stays visible when its data-search text holds all the typed words, in whatever order and
// also as parts of words: "lam sw" finds a scheme with "Lamp" and "Switch". An empty box gives no
// words, and every() is true for none, so all cards show. The call of show() at the end applies
// text that a browser has put back into the box on a reload. The cards are collected once, when
// the script runs, so it must stand after the list in the page.
const char *SearchScript = R"(<script>
(function () {
  var box = document.getElementById('search');
  var cards = document.querySelectorAll('#schemes > li');
  var count = document.getElementById('count');
  function show() {
    var words = box.value.toLowerCase().split(/\s+/).filter(function (w) { return w; });
    var shown = 0;
    for (var i = 0; i < cards.length; i++) {
      var text = cards[i].getAttribute('data-search');
      var match = words.every(function (w) { return text.indexOf(w) >= 0; });
      cards[i].hidden = !match;
      if (match) shown++;
    }
    count.textContent = shown + ' of ' + cards.length;
  }
  box.addEventListener('input', show);
  show();
})();
</script>
)";

QString head(const QString &title) {
    // The empty data: icon keeps browsers from asking for a favicon file that the gallery does not
    // have.
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<link rel=\"icon\" href=\"data:,\">\n<title>" +
           escaped(title) + "</title>\n" + Style + "</head>\n<body>\n";
}

QString card(const GalleryScheme &scheme, bool showFolder) {
    const QString page = "schemes/" + link(scheme.base + ".html");
    // Both texts go in through one arg call, so a caption that holds "%1" or "%2" is not taken for
    // a place to fill. The class marks a scheme with problems, which still gets a card.
    QString html = QString("<li%1 data-search=\"%2\">\n")
                       .arg(scheme.problems.isEmpty() ? "" : " class=\"damaged\"",
                            escaped(searchText(scheme)));
    html += "<a class=\"thumb\" href=\"" + page + "\">";
    if (scheme.isScheme)
        html += QString("<img src=\"schemes/%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                    .arg(link(scheme.base + ".thumb.png"))
                    .arg(scheme.thumbnail.width())
                    .arg(scheme.thumbnail.height())
                    .arg(escaped(scheme.name));
    else
        html += "no drawing";
    html += "</a>\n<div class=\"name\"><a href=\"" + page + "\">" + escaped(scheme.name) +
            "</a></div>\n";
    if (showFolder)
        html += "<div class=\"folder\">" + escaped(scheme.folder) + "</div>\n";
    html += "<div class=\"counts\">" + counts(scheme) + "</div>\n";
    html += "<div class=\"date\">" + dateOf(scheme) + "</div>\n";
    // A card has room for the first problem only; the scheme's own page lists them all.
    if (!scheme.problems.isEmpty())
        html += "<div class=\"problems\">" + escaped(scheme.problems.front()) + "</div>\n";
    return html + "</li>\n";
}

QString elementList(const GalleryScheme &scheme) {
    if (scheme.elements.empty())
        return "<p>No elements.</p>\n";
    QString html = "<ol class=\"elements\">\n";
    for (const ElementLine &element : scheme.elements) {
        // An element without a caption is named by its file, which then appears twice in the line.
        QString caption = element.caption.isEmpty() ? element.fileName : element.caption;
        html += QString("<li><span class=\"caption\">%1</span> <span class=\"file\">(%2, at "
                        "%3, %4)</span></li>\n")
                    .arg(escaped(caption), escaped(element.fileName))
                    .arg(element.x)
                    .arg(element.y);
    }
    return html + "</ol>\n";
}

QString downloads(const GalleryScheme &scheme) {
    QString html = "<ul class=\"downloads\">\n";
    // The encoded name goes into the link and the escaped one into the visible text. One arg call
    // fills all three places, so a "%20" from the encoding is not read as a place marker.
    auto item = [&](const QString &file, const QString &what) {
        html += QString("<li><a href=\"%1\" download>%2</a> %3</li>\n")
                    .arg(link(file), escaped(file), what);
    };
    // The elements file is offered without a condition; the other entries depend on what the
    // scheme has.
    item(scheme.base + ".ob", "the elements file");
    if (scheme.hasLinksFile)
        item(scheme.base + ".lin", "the links file");
    if (scheme.isScheme)
        item(scheme.base + ".png", "the drawing as PNG");
    if (scheme.hasSvg)
        item(scheme.base + ".svg", "the drawing as SVG");
    return html + "</ul>\n";
}

} // namespace

QString indexPage(const std::vector<GalleryScheme> &schemes, const QStringList &folders) {
    QString html = head("Schemes");
    // The single arg fills both places, so 12 schemes give "12 of 12", the same text the script
    // sets for an empty search box. It is also what a reader sees when scripts are turned off.
    html += "<header>\n<h1>Schemes</h1>\n"
            "<input id=\"search\" type=\"search\" placeholder=\"Name or caption\" "
            "aria-label=\"Find schemes by name or by the captions of their pictures\">\n"
            "<span id=\"count\">" +
            QString("%1 of %1").arg(schemes.size()) + "</span>\n</header>\n";
    html += "<p>From " + escaped(folders.join(", ")) + ".</p>\n";
    html += "<ul id=\"schemes\">\n";
    // The folder is shown on the cards only when more than one input was named; with a single one
    // the line above already says it.
    for (const GalleryScheme &scheme : schemes)
        html += card(scheme, folders.size() > 1);
    // The script follows the closed list because it looks up the box, the cards and the count as
    // soon as it runs.
    return html + "</ul>\n" + SearchScript + "</body>\n</html>\n";
}

QString schemePage(const GalleryScheme &scheme) {
    QString html = head(scheme.name);
    // Scheme pages lie one folder below the index, hence the step up.
    html += "<p><a href=\"../index.html\">All schemes</a></p>\n";
    html += "<h1>" + escaped(scheme.name) + "</h1>\n";
    html += "<p class=\"counts\">" + counts(scheme) + " &middot; changed " + dateOf(scheme) +
            " &middot; in " + escaped(scheme.folder) + "</p>\n";
    if (!scheme.problems.isEmpty()) {
        html += "<ul class=\"problems\">\n";
        for (const QString &problem : scheme.problems)
            html += "<li>" + escaped(problem) + "</li>\n";
        html += "</ul>\n";
    }
    if (scheme.hasSvg)
        html += QString("<figure><img class=\"drawing\" src=\"%1\" width=\"%2\" height=\"%3\" "
                        "alt=\"The drawing of %4\"></figure>\n")
                    .arg(link(scheme.base + ".svg"))
                    .arg(model::CanvasWidth)
                    .arg(model::CanvasHeight)
                    .arg(escaped(scheme.name));
    // Tested apart from hasSvg, so a scheme without an SVG drawing still gets its list of
    // elements, while an input that is no scheme goes straight on to its files.
    if (scheme.isScheme)
        html += "<h2>Elements</h2>\n" + elementList(scheme);
    html += "<h2>Files</h2>\n" + downloads(scheme);
    return html + "</body>\n</html>\n";
}

} // namespace scheme_render
