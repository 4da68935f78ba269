#pragma once

#include <QWidget>

class QFileDialog;
class QLabel;

namespace app {

// The pane beside the Open dialog's list of files: the selected pair's drawing, its counts,
// and whether it opens cleanly or what is wrong with it, as Open would find it.
class OpenPreview : public QWidget {
public:
    explicit OpenPreview(QWidget *parent = nullptr);
    // Shows the pair that the file at path names; a folder or nothing shows an empty pane.
    void showFile(const QString &path);

private:
    QLabel *drawing_;
    QLabel *counts_;
    QLabel *verdict_;
};

// Puts a preview pane into Qt's own file dialog, to the right of its list, following the
// file under the selection as it moves.
OpenPreview *addOpenPreview(QFileDialog &dialog);

} // namespace app
