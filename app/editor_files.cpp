// The file commands: New, Open, Save and Save as. None of them changes the editor state.
#include "app/editor.h"

namespace app {

// New: an empty scheme, no question; the location stays.
void Editor::newScheme() {
    dispatch([this] {
        document_.clear();
        DrawScheme();
    });
}

void Editor::openScheme() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.openFileName();
        if (!chosen)
            return;
        document_.open(*chosen);
        DrawScheme();
    });
}

// Save: no question, no repaint.
void Editor::saveScheme() {
    dispatch([this] { document_.save(); });
}

void Editor::saveSchemeAs() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.saveFileName();
        if (!chosen)
            return;
        document_.saveAs(*chosen);
    });
}

} // namespace app
