#pragma once

#include "app/editor.h"
#include "support/child_process.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace testing_support {

// The editor state, the palette's included, as one comparable value.
inline auto editorStateOf(const app::Editor &editor) {
    const edit::EditorState &s = editor.canvas().state();
    const edit::PaletteState &p = editor.palette().state();
    return std::make_tuple(p.PaletteTop.raw(), s.Mode, s.SegmentHit, s.CurElement.raw(),
                           s.CurLink.raw(), p.DragIndex.raw());
}

// The editor with a scripted window and a folder for scheme files, with one picture in it.
class FileCommandsTest : public testing::Test {
public:
    FileCommandsTest() {
        writeBmp(folder.file("p.bmp"), 32, 32, 0x00FF00);
        probe.state().Mode = edit::Mode::Add;
        probe.paletteState().PaletteTop = 3;
        probe.state().SegmentHit = edit::LinkSegment::Middle;
        probe.state().CurElement = 4;
        probe.state().CurLink = 5;
        probe.paletteState().DragIndex = 6;
    }

    TempFolder folder;
    FakeWindow window;
    app::Editor editor{window};
    app::EditorProbe probe{editor};

    std::string picture() const { return folder.file("p.bmp"); }
    // The pair of three elements and two links, built by hand.
    void writeFixturePair(const std::string &name) {
        writeFileBytes(folder.file(name + ".ob"), RecordBytes()
                                                      .element(100, 60, picture(), 0x11, '#')
                                                      .element(-5, 300, picture())
                                                      .element(200, 400, picture(), 0xFF));
        writeFileBytes(folder.file(name + ".lin"),
                       RecordBytes().link(150, -3, 4, 1, 3, 1, 0x22).link(350, 8, -8, 3, 2, 2));
    }
    QString chosen(const std::string &name) const {
        return QString::fromStdString(folder.file(name));
    }

    void open(const std::string &name) {
        window.openAnswers.push_back(chosen(name));
        editor.run("openAction");
    }
    void saveAs(const std::string &name) {
        window.saveAnswers.push_back(chosen(name));
        editor.run("saveAsAction");
    }
    void save() { editor.run("saveAction"); }
    void clear() { editor.run("newAction"); }

    // A pixel no repaint leaves, to tell whether the canvas was repainted.
    void markCanvas() { probe.canvas().setPixel(0, 0, 0x123456); }
    bool canvasMarked() { return editor.canvas().bitmap().pixel(0, 0) == 0x123456; }

    // Every name in the folder with what it holds, the picture left out.
    std::map<std::string, std::string> folderContents() const {
        std::map<std::string, std::string> contents;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            std::string name = entry.path().lexically_relative(folder.path()).string();
            if (entry.is_symlink())
                contents[name] = "<link>";
            else if (entry.is_directory())
                contents[name] = "<folder>";
            else if (name != "p.bmp")
                contents[name] = fileBytes(entry.path().string());
        }
        return contents;
    }

    // Elements at a few places, each showing the picture, joined by links.
    model::Scheme sample(int elements, int links) const {
        model::Scheme scheme;
        for (int i = 1; i <= elements; ++i) {
            scheme.Elements[i].X = 40 * i;
            scheme.Elements[i].Y = 50 + i;
            scheme.Elements[i].FileName = picture();
        }
        for (int i = 1; i <= links; ++i) {
            scheme.Links[i].MidCoord = 30 * i;
            scheme.Links[i].StartOffset = -i;
            scheme.Links[i].EndOffset = i;
            scheme.Links[i].FromElement = i % elements + 1;
            scheme.Links[i].ToElement = 1;
            scheme.Links[i].Kind = 1 + i % 2;
        }
        scheme.ElementCount = elements;
        scheme.LinkCount = links;
        return scheme;
    }
};

} // namespace testing_support
