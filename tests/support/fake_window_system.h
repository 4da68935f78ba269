#pragma once

#include "edit/canvas_controls.h"
#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

// A window's dialogs and boxes and the controls the canvas sets, recording what the editor
// shows and answering from a script. The app's tests use FakeWindow, which adds the other
// controls.
class FakeWindowSystem : public platform::Dialogs, public edit::CanvasControls {
public:
    std::optional<QString> openFileName(const QString &folder) override {
        openFolders << folder;
        return next(openAnswers);
    }
    std::optional<QString> saveFileName(const QString &folder) override {
        saveFolders << folder;
        return next(saveAnswers);
    }
    bool confirm(const QString &question) override {
        questions << question;
        bool answer = confirmAnswers.empty() ? true : confirmAnswers.front();
        if (!confirmAnswers.empty())
            confirmAnswers.pop_front();
        return answer;
    }
    platform::SaveChoice askSaveChanges(const QString &question) override {
        questions << question;
        platform::SaveChoice answer = platform::SaveChoice::Cancel;
        if (!saveChoices.empty()) {
            answer = saveChoices.front();
            saveChoices.pop_front();
        }
        return answer;
    }
    platform::OverwriteChoice askOverwrite(const QString &question) override {
        questions << question;
        if (!whileAskingOverwrite.empty()) {
            std::function<void()> meanwhile = std::move(whileAskingOverwrite.front());
            whileAskingOverwrite.pop_front();
            meanwhile();
        }
        platform::OverwriteChoice answer = platform::OverwriteChoice::Cancel;
        if (!overwriteChoices.empty()) {
            answer = overwriteChoices.front();
            overwriteChoices.pop_front();
        }
        return answer;
    }
    platform::RestoreChoice askRestore(const QString &question) override {
        questions << question;
        platform::RestoreChoice answer = platform::RestoreChoice::Restore;
        if (!restoreChoices.empty()) {
            answer = restoreChoices.front();
            restoreChoices.pop_front();
        }
        return answer;
    }
    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text, const QString &explanation) override {
        errors << text;
        explanations << explanation;
    }
    bool showErrorOffering(const QString &text, const QString &explanation,
                           const QString &offer) override {
        showError(text, explanation);
        offers << offer;
        bool answer = !offerAnswers.empty() && offerAnswers.front();
        if (!offerAnswers.empty())
            offerAnswers.pop_front();
        return answer;
    }
    void showDetails(const QString &text, const QString &details) override {
        messages << text;
        this->details << details;
    }
    void releaseMouseCapture() override { ++captureReleases; }
    std::optional<platform::ExportChoice>
    exportFileName(const QString &suggested, const QStringList &filters,
                   const platform::ExportChoice &initial) override {
        exportDialogs.push_back({suggested, filters, initial});
        std::optional<platform::ExportChoice> answer;
        if (!exportAnswers.empty()) {
            answer.swap(exportAnswers.front());
            exportAnswers.pop_front();
        }
        return answer;
    }
    bool print(const QString &title, const QString &fileName,
               const platform::PagePainter &paintPage, bool preview) override {
        printJobs.push_back({title, fileName, paintPage, preview});
        return printed;
    }
    void setSaveEnabled(bool enabled) override { saveEnabled = enabled; }
    void setPopupArmed(bool armed) override { popupArmed = armed; }

    // Answers of the dialogs, in order; an empty answer is a cancelled dialog.
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<bool> confirmAnswers;                        // OK when empty
    std::deque<platform::SaveChoice> saveChoices;           // Cancel when empty
    std::deque<platform::OverwriteChoice> overwriteChoices; // Cancel when empty
    // What another program does while each Overwrite question is open.
    std::deque<std::function<void()>> whileAskingOverwrite;
    std::deque<platform::RestoreChoice> restoreChoices; // Restore when empty
    std::deque<bool> offerAnswers;                      // OK, not the offer, when empty
    std::deque<std::optional<platform::ExportChoice>> exportAnswers;

    // What each export dialog was opened with.
    struct ExportDialog {
        QString suggested;
        QStringList filters;
        platform::ExportChoice initial;
    };
    std::vector<ExportDialog> exportDialogs;
    // Each print asked for, with what paints its page.
    struct PrintJob {
        QString title;
        QString fileName;
        platform::PagePainter paintPage;
        bool preview;
    };
    std::vector<PrintJob> printJobs;
    bool printed = true; // what a print answers: the page went to the printer
    // The informative text of each error box, beside its message in errors.
    QStringList explanations;

    // The folder each open and save dialog was to start in.
    QStringList openFolders;
    QStringList saveFolders;
    QStringList questions;
    QStringList messages;
    QStringList details; // of each box with details, beside its text in messages
    QStringList offers;  // the offered button of each error box that had one
    QStringList errors;
    int captureReleases = 0;
    bool saveEnabled = true;
    bool popupArmed = false;

private:
    static std::optional<QString> next(std::deque<std::optional<QString>> &answers) {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};

} // namespace testing_support
