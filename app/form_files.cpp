// The file commands: New, Open, Save and Save as. None of them changes the editor state.
#include "app/tform1.h"

#include "model/scheme_files.h"

namespace app {

// New: an empty scheme, no question; the location stays.
void TForm1::BitBtn1Click() {
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
    DrawScheme();
}

// Open: both files are read and checked first; the scheme and its location change together
// or not at all.
void TForm1::BitBtn2Click() {
    std::optional<QString> chosen = windowSystem().openFileName();
    if (!chosen)
        return;
    model::SchemeLocation location = schemeLocation;
    location.SetSchemeName(*chosen);
    scheme = model::OpenScheme(location, scheme);
    schemeLocation = location;
    DrawScheme();
}

// Save: both files under the current location, no question, no repaint.
void TForm1::BitBtn3Click() {
    model::SaveScheme(schemeLocation, scheme);
}

// Save as: the chosen location is kept even when the save then fails.
void TForm1::BitBtn4Click() {
    std::optional<QString> chosen = windowSystem().saveFileName();
    if (!chosen)
        return;
    schemeLocation.SetSchemeName(*chosen);
    BitBtn3Click();
}

} // namespace app
