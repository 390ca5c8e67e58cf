#pragma once
// The one seam through which every message box, file dialog and printer set-up dialog of
// the program is shown. The program installs the real Qt dialogs; tests install a scripted
// seam that answers them (tests/support/ScriptedDialogs.h), so no test ever blocks.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrintDialog;
class QWidget;
class QPrinter;

// Message box flags and answers, with the classic values (0x33 is Yes/No/Cancel with the
// question mark, 0x10 OK with the error icon).
namespace mb {
inline constexpr unsigned OK = 0x00;
inline constexpr unsigned YesNoCancel = 0x03;
inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconWarning = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned ButtonMask = 0x0F;
inline constexpr unsigned IconMask = 0xF0;
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;
} // namespace mb

// A file-open or file-save dialog as a non-visual member of a form: the form sets its
// properties, calls Execute and reads FileName and FilterIndex back.
class TFileDialog {
public:
    // OpenMany lets the user choose several existing files (FileNames), Folder one folder.
    enum class TKind { Open, Save, OpenMany, Folder };

    TKind Kind = TKind::Open;
    QString Title;
    // Classic filter string: "Description|pattern|Description|pattern".
    QString Filter;
    QString DefaultExt;    // without the dot; appended to a chosen name that has no extension
    QString FileName;      // in: proposed name; out: the chosen full path (OpenMany: the first)
    QStringList FileNames; // out, for OpenMany: every chosen file
    int FilterIndex = 1;   // 1-based, in and out
    bool OverwritePrompt = false;
    bool FileMustExist = false;
    // A check box beneath the file types when OptionText is set; OptionChecked is its state, in
    // and, once the user chose a file, out.
    QString OptionText;
    bool OptionChecked = false;
    // Called while the dialog is open when the user picks another file type; it may change
    // DefaultExt, which the dialog then applies.
    std::function<void()> OnTypeChange;

    // Shows the dialog through the seam; true when the user chose a file.
    bool Execute(QWidget* parent);

    // Filter as Qt name filters, one per description ("Description (*.PED)").
    QStringList QtNameFilters() const;
    // The path with DefaultExt appended when its file name has no extension.
    QString WithDefaultExt(const QString& path) const;
};

class TDialogSeam {
public:
    virtual ~TDialogSeam() = default;
    // Returns one of mb::Id*. Closing the box counts as Cancel (or OK for a single button).
    virtual int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned flags) = 0;
    virtual bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) = 0;
    // The platform's printer/page set-up; true when confirmed, the choices applied to printer.
    virtual bool ExecutePrinterSetup(QWidget* parent, QPrinter& printer) = 0;
};

// The seam in use: the real Qt dialogs unless a test installed its own.
TDialogSeam& DialogSeam();
// Installs a seam (tests); passing nullptr restores the real dialogs.
void SetDialogSeam(std::unique_ptr<TDialogSeam> seam);

// The application title, the caption of the application's message boxes (the program's title
// until set otherwise). Qt's application display name stays unset: Qt would append it to the
// title bar of every window whose title does not already end with it.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The system's print dialog as the printer set-up: printer, paper and orientation, titled
// "Printer Setup" with an OK button, without a print range (a report prints all its pages).
void ConfigurePrinterSetup(QPrintDialog& dialog);

// Message box captioned with the application title (the common case).
int ApplicationMessageBox(QWidget* parent, const QString& text, unsigned flags);
