#pragma once
// A dialog seam for tests: answers message boxes, file dialogs and the printer set-up from a
// script, in the order the test expects them, and records everything that was shown, so a
// test can assert exact texts. A dialog the script did not expect fails the test (and is
// answered with Cancel) instead of blocking on a real window.
//
//   TScriptedDialogsScope dialogs;                 // installs the seam for this scope
//   dialogs->ExpectMessage(mb::IdYes, "Do you want to save the data?");
//   dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path));
//   ... run the command ...
//   EXPECT_TRUE(dialogs->AllUsed());
//
// Link tarvix_forms (for Dialogs.h) and GoogleTest.

#include "forms/Dialogs.h"

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TShownMessage {
    QString Text;
    QString Caption;
    unsigned Flags = 0;
};

// A snapshot of a file dialog's properties as the program set them before showing it.
struct TShownFileDialog {
    TFileDialog::TKind Kind = TFileDialog::TKind::Open;
    QString Title;
    QString Filter;
    QString DefaultExt;
    QString FileName;
    int FilterIndex = 1;
    bool OverwritePrompt = false;
    bool FileMustExist = false;
    QString OptionText;
    bool OptionChecked = false;
};

class TScriptedDialogs final : public TDialogSeam {
public:
    // A file-dialog script sets FileName / FilterIndex (it may call OnTypeChange as a user
    // picking another type would) and returns true for OK, false for Cancel.
    using TFileScript = std::function<bool(TFileDialog&)>;
    using TPrinterScript = std::function<bool(QPrinter&)>;

    // The next dialog must be a message box; it is answered with `answer` (one of mb::Id*).
    // With `expectedText`, the text shown must be exactly that.
    void ExpectMessage(int answer, std::optional<QString> expectedText = std::nullopt) {
        TStep step;
        step.What = TStep::Message;
        step.Answer = answer;
        step.ExpectedText = std::move(expectedText);
        Steps.push_back(std::move(step));
    }
    // The next dialog must be a file dialog; the script answers it.
    void ExpectFileDialog(TFileScript script) {
        TStep step;
        step.What = TStep::File;
        step.FileScript = std::move(script);
        Steps.push_back(std::move(step));
    }
    // The next dialog must be the printer set-up.
    void ExpectPrinterSetup(TPrinterScript script) {
        TStep step;
        step.What = TStep::Printer;
        step.PrinterScript = std::move(script);
        Steps.push_back(std::move(step));
    }

    // Scripts for the common answers.
    static TFileScript Choose(QString path, int filterIndex = 0) {
        return [path = std::move(path), filterIndex](TFileDialog& d) {
            if (filterIndex > 0) {
                d.FilterIndex = filterIndex;
                if (d.OnTypeChange)
                    d.OnTypeChange();
            }
            d.FileName = path;
            return true;
        };
    }
    static TFileScript CancelDialog() {
        return [](TFileDialog&) { return false; };
    }

    // What was shown, in order.
    const std::vector<TShownMessage>& Messages() const { return ShownMessages; }
    const std::vector<TShownFileDialog>& FileDialogs() const { return ShownFileDialogs; }
    int PrinterSetups() const { return ShownPrinterSetups; }
    // Every dialog shown, by kind, in order: "message", "file", "printer".
    const std::vector<std::string>& Sequence() const { return ShownSequence; }
    int UnexpectedDialogs() const { return Unexpected; }

    bool AllUsed() const { return Steps.empty(); }
    size_t Remaining() const { return Steps.size(); }
    // Forgets what was shown so far (the script queue is kept).
    void ClearRecord() {
        ShownMessages.clear();
        ShownFileDialogs.clear();
        ShownPrinterSetups = 0;
        ShownSequence.clear();
    }

    int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned flags) override {
        ShownMessages.push_back({text, caption, flags});
        ShownSequence.push_back("message");
        const int fallback = (flags & mb::ButtonMask) == mb::OK ? mb::IdOk : mb::IdCancel;
        if (!NextIs(TStep::Message,
                    "message box \"" + text.toStdString() + "\" (caption \"" + caption.toStdString() + "\")"))
            return fallback;
        TStep step = Take();
        if (step.ExpectedText) {
            EXPECT_EQ(text.toStdString(), step.ExpectedText->toStdString()) << "text of the message box";
        }
        return step.Answer;
    }

    bool ExecuteFileDialog(QWidget*, TFileDialog& dialog) override {
        ShownFileDialogs.push_back({dialog.Kind, dialog.Title, dialog.Filter, dialog.DefaultExt,
                                    dialog.FileName, dialog.FilterIndex, dialog.OverwritePrompt,
                                    dialog.FileMustExist, dialog.OptionText, dialog.OptionChecked});
        ShownSequence.push_back("file");
        if (!NextIs(TStep::File, "file dialog \"" + dialog.Title.toStdString() + "\""))
            return false;
        TStep step = Take();
        return step.FileScript ? step.FileScript(dialog) : false;
    }

    bool ExecutePrinterSetup(QWidget*, QPrinter& printer) override {
        ++ShownPrinterSetups;
        ShownSequence.push_back("printer");
        if (!NextIs(TStep::Printer, "printer set-up dialog"))
            return false;
        TStep step = Take();
        return step.PrinterScript ? step.PrinterScript(printer) : false;
    }

private:
    struct TStep {
        enum TWhat { Message, File, Printer } What = Message;
        int Answer = mb::IdCancel;
        std::optional<QString> ExpectedText;
        TFileScript FileScript;
        TPrinterScript PrinterScript;
    };

    static const char* Name(TStep::TWhat what) {
        switch (what) {
        case TStep::Message:
            return "a message box";
        case TStep::File:
            return "a file dialog";
        default:
            return "the printer set-up dialog";
        }
    }

    bool NextIs(TStep::TWhat what, const std::string& shown) {
        if (Steps.empty()) {
            ++Unexpected;
            ADD_FAILURE() << "Unexpected " << shown << ": the test scripted no more dialogs";
            return false;
        }
        if (Steps.front().What != what) {
            ++Unexpected;
            ADD_FAILURE() << "Unexpected " << shown << ": the test expected " << Name(Steps.front().What)
                          << " next";
            return false;
        }
        return true;
    }
    TStep Take() {
        TStep step = std::move(Steps.front());
        Steps.pop_front();
        return step;
    }

    std::deque<TStep> Steps;
    std::vector<TShownMessage> ShownMessages;
    std::vector<TShownFileDialog> ShownFileDialogs;
    std::vector<std::string> ShownSequence;
    int ShownPrinterSetups = 0;
    int Unexpected = 0;
};

// Installs a TScriptedDialogs for its lifetime and restores the real dialogs afterwards.
// Scripted answers left unused at the end fail the test.
class TScriptedDialogsScope {
public:
    TScriptedDialogsScope() {
        auto seam = std::make_unique<TScriptedDialogs>();
        Seam = seam.get();
        SetDialogSeam(std::move(seam));
    }
    ~TScriptedDialogsScope() {
        EXPECT_TRUE(Seam->AllUsed()) << Seam->Remaining() << " scripted dialog(s) were never shown";
        SetDialogSeam(nullptr);
    }
    TScriptedDialogsScope(const TScriptedDialogsScope&) = delete;
    TScriptedDialogsScope& operator=(const TScriptedDialogsScope&) = delete;

    TScriptedDialogs* operator->() const { return Seam; }
    TScriptedDialogs& operator*() const { return *Seam; }

private:
    TScriptedDialogs* Seam = nullptr;
};
