/*
 * Turns the library and the scheme into flat lists of items, a name, a description and a box for
 * each, for a screen reader to read. paletteItems walks the library table, which counts from 0;
 * canvasItems walks the elements and then the links, which count from 1. The tables are read and
 * not changed, and a link number that points outside the element table becomes text instead of an
 * index. An empty box marks an item that has no place on show.
 */
#include "app/accessible_items.h"

#include "platform/code_page.h"
#include "render/palette_painter.h"
#include "render/scheme_figures.h"

#include <QCoreApplication>

#include <algorithm>
#include <variant>

namespace app {

namespace {

// lupdate files the tr() calls of this namespace under its name.
QString tr(const char *text) {
    return QCoreApplication::translate("app", text);
}

// Elements count from 1, so 0 is as much out of use as a number past ElementCount.
bool inUse(const model::Scheme &scheme, int element) {
    return element >= 1 && element <= scheme.ElementCount;
}

// An element's name, or its number when a damaged link points past the table.
QString elementName(const model::Scheme &scheme, const model::Library &library, int element) {
    if (!inUse(scheme, element))
        return tr("element %1").arg(element);
    return pictureCaption(library, scheme.Elements[element].FileName.view());
}

// The names of the elements an element is linked to, each once, in link order.
QString linkedNames(const model::Scheme &scheme, const model::Library &library, int element) {
    QStringList names;
    for (int j = 1; j <= scheme.LinkCount; ++j) {
        const model::TSchemeLink &link = scheme.Links[j];
        int other = 0;
        // A link counts from whichever end touches the element; other stays 0 when neither does. A
        // link from an element to itself takes the first branch and reads as "itself".
        if (link.FromElement == element)
            other = link.ToElement;
        else if (link.ToElement == element)
            other = link.FromElement;
        if (other == 0)
            continue;
        QString name = other == element ? tr("itself") : elementName(scheme, library, other);
        // Compares captions, not numbers, so two linked elements with the same caption are named
        // once.
        if (!names.contains(name))
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

model::Rect elementBox(const model::TSchemeElement &element) {
    return {element.X - model::FrameHalf, element.Y - model::FrameHalf,
            element.X + model::FrameHalf, element.Y + model::FrameHalf};
}

// The box around a link's segments and its dot; empty when it cannot be drawn.
model::Rect linkBox(const model::Scheme &scheme, const model::TSchemeLink &link) {
    if (!inUse(scheme, link.FromElement) || !inUse(scheme, link.ToElement))
        return {};
    render::Figures figures = render::linkFigures(scheme, link);
    // Starts inside out, so that the first point taken replaces all four sides.
    model::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    // after widens the far sides by one for line corners, which are pixels. A vertical line at x
    // 40 gives x1 40 and x2 41; without it both would be 40 and the line would pass for an empty
    // box.
    auto take = [&box](model::Point p, std::int32_t after) {
        box.x1 = std::min(box.x1, p.x);
        box.y1 = std::min(box.y1, p.y);
        box.x2 = std::max(box.x2, p.x + after);
        box.y2 = std::max(box.y2, p.y + after);
    };
    for (const render::Figure &figure : figures.list) {
        if (const auto *line = std::get_if<render::LinkLine>(&figure))
            for (model::Point corner : line->corners)
                take(corner, 1);
        else if (const auto *dot = std::get_if<render::EndDot>(&figure)) {
            take({dot->box.x1, dot->box.y1}, 0);
            take({dot->box.x2, dot->box.y2}, 0);
        }
    }
    // With no point taken x1 is still INT32_MAX and x2 INT32_MIN, which gives the empty box.
    return box.x1 < box.x2 ? box : model::Rect{};
}

} // namespace

QString pictureCaption(const model::Library &library, std::string_view fileName) {
    // The first entry with exactly this file name wins.
    for (int i = 0; i < library.LibraryCount; ++i) {
        const model::TLibraryEntry &entry = library.LibraryTable[i];
        if (entry.FileName.view() == fileName)
            return platform::toUnicode(entry.Caption.view());
    }
    return platform::toUnicode(fileName);
}

std::vector<AccessibleItem> paletteItems(const model::Library &library, int paletteTop,
                                         int visibleRows) {
    std::vector<AccessibleItem> items;
    const int cell = render::PaletteCellSize;
    const int columns = render::PaletteColumns;
    for (int i = 0; i < library.LibraryCount; ++i) {
        const model::TLibraryEntry &entry = library.LibraryTable[i];
        AccessibleItem item{platform::toUnicode(entry.Caption.view()),
                            platform::toUnicode(entry.FileName.view()),
                            {}};
        // The entry's place counted from the one at the palette's top; negative when scrolled off
        // above. That needs its own test, since a negative number divided by columns gives a row
        // of 0 or less, which the row limit would let through.
        int shown = i - paletteTop;
        if (shown >= 0 && shown / columns < visibleRows) {
            // Were there 4 columns, shown 5 would stand in column 1 of row 1.
            int x = shown % columns * cell;
            int y = shown / columns * cell;
            item.box = {x, y, x + cell, y + cell};
        }
        // Entries out of view are added too, so that position i in the list stays entry i.
        items.push_back(item);
    }
    return items;
}

std::vector<AccessibleItem> canvasItems(const model::Scheme &scheme,
                                        const model::Library &library) {
    std::vector<AccessibleItem> items;
    // Element i lands at position i - 1 and link j at ElementCount + j - 1.
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const model::TSchemeElement &element = scheme.Elements[i];
        QString linked = linkedNames(scheme, library, i);
        // The names go in last, so that a "%1" inside a caption is not taken for a placeholder.
        QString where =
            linked.isEmpty()
                ? tr("at %1, %2; not linked").arg(element.X).arg(element.Y)
                : tr("at %1, %2; linked to %3").arg(element.X).arg(element.Y).arg(linked);
        items.push_back({elementName(scheme, library, i), where, elementBox(element)});
    }
    for (int j = 1; j <= scheme.LinkCount; ++j) {
        const model::TSchemeLink &link = scheme.Links[j];
        QString name = tr("link from %1 to %2")
                           .arg(elementName(scheme, library, link.FromElement),
                                elementName(scheme, library, link.ToElement));
        // Stands for a Kind that neither test below matches. MidCoord is an x for one kind and a y
        // for the other.
        QString route = tr("not drawn: its kind is unknown");
        if (link.Kind == model::KindHorizontalFirst)
            route = tr("horizontal first, middle segment at x %1").arg(link.MidCoord);
        else if (link.Kind == model::KindVerticalFirst)
            route = tr("vertical first, middle segment at y %1").arg(link.MidCoord);
        items.push_back({name, route, linkBox(scheme, link)});
    }
    return items;
}

} // namespace app
