#pragma once

#include "model/version_store.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace app {

// File > Earlier Versions…: the kept versions of the scheme's pair, newest first, each with
// the time it was kept and its counts, and the chosen one's drawing beside the list. Restore
// (the default button) accepts the chosen one; Esc or Cancel chooses none.
class VersionsDialog : public QDialog {
public:
    VersionsDialog(QWidget *parent, const QString &name,
                   const std::vector<model::StoredVersion> &versions);
    // The version file chosen; none before one is, or when the chosen one cannot be read.
    std::optional<std::string> chosen() const;

private:
    void showChosen();
    void fitListToItems();

    std::vector<model::StoredVersion> versions_; // in the list's order
    std::vector<bool> readable_;                 // whether each can be restored
    QListWidget *list_;
    QLabel *drawing_;
    QLabel *notes_; // the pictures that cannot be loaded, or why it cannot be read
    QPushButton *restore_;
};

// Shows the dialog and returns the version file chosen for Restore; none when cancelled.
std::optional<std::string> chooseEarlierVersion(QWidget *parent, const QString &name,
                                                const std::vector<model::StoredVersion> &versions);

} // namespace app
