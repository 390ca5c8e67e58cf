// The dialog seam: the real Qt message box, file dialogs and printer set-up, and the switch
// that lets tests answer them instead.
#include "forms/Dialogs.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "toolkit/Toolkit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <utility>

namespace {

struct TFilterPair {
    QString Description;
    QStringList Patterns;
};

// "Description|pattern;pattern|..." into its pairs; a trailing description without
// patterns is ignored, as the classic dialogs do.
std::vector<TFilterPair> SplitFilter(const QString& filter) {
    std::vector<TFilterPair> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        TFilterPair pair;
        pair.Description = parts[i].trimmed();
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty())
                pair.Patterns << pattern;
        }
        pairs.push_back(pair);
    }
    return pairs;
}

// Patterns as Qt should match them on a case-sensitive file system: "*.*" means every file
// (also those without a dot), and "*.PED" also takes "*.ped" and "*.Ped".
QStringList QtPatterns(const QStringList& patterns) {
    QStringList result;
    auto add = [&result](const QString& p) {
        if (!result.contains(p))
            result << p;
    };
    for (const QString& p : patterns) {
        if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
            add(QStringLiteral("*"));
            continue;
        }
        add(p);
        add(p.toLower());
        add(p.toUpper());
        // Any other mix of cases, as a bracket pattern: "*.[Pp][Ee][Dd]".
        QString mixed;
        bool hasLetter = false;
        for (QChar c : p) {
            if (c.isLetter() && c.toLower() != c.toUpper()) {
                hasLetter = true;
                mixed += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
            } else {
                mixed += c;
            }
        }
        if (hasLetter && !p.contains(QLatin1Char('[')))
            add(mixed);
    }
    return result;
}

// Where the file dialogs (open, save, export, print to PDF) start, kept between sessions.
const QString LastFolderKey = QStringLiteral("Folders/Last");

class TQtDialogSeam final : public TDialogSeam {
public:
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned flags) override;
    bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) override;
    bool ExecutePrinterSetup(QWidget* parent, QPrinter& printer) override;

private:
    QString LastFolder; // the folder of the last chosen file, where the next dialog starts
};

struct TButtonAnswer {
    QMessageBox::StandardButton Button;
    int Id;
};

std::vector<TButtonAnswer> ButtonsFor(unsigned flags) {
    switch (flags & mb::ButtonMask) {
    case 0x01:
        return {{QMessageBox::Ok, mb::IdOk}, {QMessageBox::Cancel, mb::IdCancel}};
    case 0x02:
        return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
    case mb::YesNoCancel:
        return {
            {QMessageBox::Yes, mb::IdYes}, {QMessageBox::No, mb::IdNo}, {QMessageBox::Cancel, mb::IdCancel}};
    case 0x04:
        return {{QMessageBox::Yes, mb::IdYes}, {QMessageBox::No, mb::IdNo}};
    case 0x05:
        return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, mb::IdCancel}};
    default:
        return {{QMessageBox::Ok, mb::IdOk}};
    }
}

QMessageBox::Icon IconFor(unsigned flags) {
    // The save prompt's flags 0x33 are meant as a question with the question mark.
    if ((flags & mb::ButtonMask) == mb::YesNoCancel && (flags & mb::IconMask) == mb::IconWarning)
        return QMessageBox::Question;
    switch (flags & mb::IconMask) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A message ending in "\n(cause)" shows the sentence as the box's text and the cause on the
// box's own line beneath it, where the eye looks for the detail, not as a parenthesis after
// the advice.
std::pair<QString, QString> SentenceAndCause(const QString& text) {
    const qsizetype at = text.lastIndexOf(QStringLiteral("\n("));
    if (at < 0 || !text.endsWith(QLatin1Char(')')))
        return {text, QString()};
    return {text.left(at), text.mid(at + 2, text.size() - at - 3)};
}

int TQtDialogSeam::MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned flags) {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText); // a path may hold '<' or '&'
    const auto [sentence, cause] = SentenceAndCause(text);
    box.setText(sentence);
    if (!cause.isEmpty()) {
        box.setInformativeText(cause);
        // The box's text format leaves this label guessing; a reason may quote a path.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    box.setIcon(IconFor(flags));
    const std::vector<TButtonAnswer> answers = ButtonsFor(flags);
    QMessageBox::StandardButtons buttons;
    for (const TButtonAnswer& a : answers)
        buttons |= a.Button;
    box.setStandardButtons(buttons);
    // The first button is the default one (Yes for the save prompt).
    const unsigned defaultIndex = (flags >> 8) & 0x0F;
    box.setDefaultButton(answers[defaultIndex < answers.size() ? defaultIndex : 0].Button);
    // Closing the box is Cancel where there is one, else the only button.
    for (const TButtonAnswer& a : answers) {
        if (a.Id == mb::IdCancel || answers.size() == 1)
            box.setEscapeButton(a.Button);
    }
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const TButtonAnswer& a : answers) {
        if (a.Button == clicked)
            return a.Id;
    }
    return answers.size() == 1 ? answers.front().Id : mb::IdCancel;
}

// Qt's own file dialog opens small and cuts the size and date of every file; a test station
// picks a test by its date. The detail columns take what they need, the name the rest.
void ShowDetailsWhole(QFileDialog& fd) {
    auto* tree = fd.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return; // the platform's own dialog
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    QSize size = fd.sizeHint().expandedTo(QSize(800, 480));
    if (const QScreen* screen = fd.screen())
        size = size.boundedTo(screen->availableSize());
    fd.resize(size);
}

bool TQtDialogSeam::ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) {
    if (LastFolder.isEmpty())
        LastFolder = LoadSettingText(LastFolderKey); // the folder of the session before
    QFileDialog fd(parent, dialog.Title);
    const bool save = dialog.Kind == TFileDialog::TKind::Save;
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save                                          ? QFileDialog::AnyFile
                   : dialog.Kind == TFileDialog::TKind::OpenMany ? QFileDialog::ExistingFiles
                   : dialog.Kind == TFileDialog::TKind::Folder   ? QFileDialog::Directory
                                                                 : QFileDialog::ExistingFile);
    if (dialog.Kind == TFileDialog::TKind::Folder)
        fd.setOption(QFileDialog::ShowDirsOnly, true);
    // The descriptions already name their patterns; the extra case variants stay hidden.
    fd.setOption(QFileDialog::HideNameFilterDetails, true);
    fd.setOption(QFileDialog::DontConfirmOverwrite, !dialog.OverwritePrompt);
    const QStringList filters = dialog.QtNameFilters();
    if (!filters.isEmpty()) {
        fd.setNameFilters(filters);
        const int index = dialog.FilterIndex - 1;
        fd.selectNameFilter(filters[index >= 0 && index < filters.size() ? index : 0]);
    }
    fd.setDefaultSuffix(dialog.DefaultExt);
    QCheckBox* option = nullptr;
    if (!dialog.OptionText.isEmpty()) {
        // Qt's own dialog has room for the box below its types; a platform's dialog has none.
        fd.setOption(QFileDialog::DontUseNativeDialog, true);
        if (auto* grid = qobject_cast<QGridLayout*>(fd.layout())) {
            option = new QCheckBox(dialog.OptionText, &fd);
            option->setObjectName(QStringLiteral("cbFileDialogOption"));
            option->setChecked(dialog.OptionChecked);
            grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    ShowDetailsWhole(fd);

    if (!dialog.FileName.isEmpty()) {
        const QFileInfo proposed(dialog.FileName);
        if (dialog.FileName.contains(QLatin1Char('/')))
            fd.setDirectory(proposed.absolutePath());
        else if (!LastFolder.isEmpty())
            fd.setDirectory(LastFolder);
        fd.selectFile(proposed.fileName());
    } else if (!LastFolder.isEmpty()) {
        fd.setDirectory(LastFolder);
    }

    // The dialog reports the type the user picked by its shown text (the description alone,
    // details hidden) or by the full filter; both lead back to the index.
    QStringList shown;
    for (const TFilterPair& pair : SplitFilter(dialog.Filter))
        if (!QtPatterns(pair.Patterns).isEmpty())
            shown << pair.Description;
    QObject::connect(&fd, &QFileDialog::filterSelected, &fd,
                     [&fd, &dialog, filters, shown](const QString& filter) {
                         qsizetype index = filters.indexOf(fd.selectedNameFilter());
                         if (index < 0)
                             index = filters.indexOf(filter);
                         if (index < 0)
                             index = shown.indexOf(filter.trimmed());
                         if (index < 0)
                             return;
                         dialog.FilterIndex = static_cast<int>(index) + 1;
                         if (dialog.OnTypeChange) {
                             dialog.OnTypeChange();
                             fd.setDefaultSuffix(dialog.DefaultExt);
                         }
                     });

    if (fd.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = fd.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return false;
    dialog.FileName = chosen.front();
    dialog.FileNames = chosen;
    if (option)
        dialog.OptionChecked = option->isChecked();
    const qsizetype index = filters.indexOf(fd.selectedNameFilter());
    if (index >= 0)
        dialog.FilterIndex = static_cast<int>(index) + 1;
    LastFolder = dialog.Kind == TFileDialog::TKind::Folder ? QFileInfo(dialog.FileName).absoluteFilePath()
                                                           : QFileInfo(dialog.FileName).absolutePath();
    // The next session starts where this one left off; a settings file that cannot be written
    // only costs that.
    (void)SaveSettingText(LastFolderKey, LastFolder);
    return true;
}

// The system's dialog shows its print range, page set, reverse order and colour mode again each
// time it is shown; the set-up hides them then, since a report always prints all of its pages,
// in order, in its colours.
class THidePrintRange final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo", "reverse", "colorMode"})
                if (auto* widget = watched->findChild<QWidget*>(QLatin1String(name)))
                    widget->hide();
        return false;
    }
};

bool TQtDialogSeam::ExecutePrinterSetup(QWidget* parent, QPrinter& printer) {
    // Printer, paper and orientation; what to print is the print dialog's own business.
    QPrintDialog dialog(&printer, parent);
    ConfigurePrinterSetup(dialog);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<TDialogSeam>& InstalledSeam() {
    static std::unique_ptr<TDialogSeam> seam;
    return seam;
}

} // namespace

void ConfigurePrinterSetup(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.installEventFilter(new THidePrintRange(&dialog));
    // A set-up, not a print: it only chooses, so it says so in its title and button.
    dialog.setWindowTitle(QCoreApplication::translate("Dialogs", "Printer Setup"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("Dialogs", "OK"));
}

QStringList TFileDialog::QtNameFilters() const {
    QStringList result;
    for (const TFilterPair& pair : SplitFilter(Filter)) {
        const QStringList patterns = QtPatterns(pair.Patterns);
        if (patterns.isEmpty())
            continue;
        result << pair.Description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

QString TFileDialog::WithDefaultExt(const QString& path) const {
    if (path.isEmpty() || DefaultExt.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    if (!toolkit::ExtractFileExt(path).isEmpty())
        return path;
    return path + QLatin1Char('.') + DefaultExt;
}

bool TFileDialog::Execute(QWidget* parent) {
    // The seam works on this object itself, so a type-change handler that reads FilterIndex
    // and sets DefaultExt sees and changes the open dialog's own properties.
    FileNames.clear();
    if (!DialogSeam().ExecuteFileDialog(parent, *this))
        return false;
    if (Kind == TKind::Folder)
        return true;
    if (Kind == TKind::OpenMany) {
        if (FileNames.isEmpty())
            FileNames = QStringList{FileName};
        return true;
    }
    // An existing file opened as named keeps its name, even without an extension.
    if (Kind == TKind::Save || !QFileInfo::exists(FileName))
        FileName = WithDefaultExt(FileName);
    return true;
}

TDialogSeam& DialogSeam() {
    static TQtDialogSeam real;
    std::unique_ptr<TDialogSeam>& installed = InstalledSeam();
    return installed ? *installed : real;
}

void SetDialogSeam(std::unique_ptr<TDialogSeam> seam) {
    InstalledSeam() = std::move(seam);
}

namespace {
QString& StoredApplicationTitle() {
    static QString title = QString::fromLatin1(ApplicationTitleText);
    return title;
}
} // namespace

void SetApplicationTitle(const QString& title) {
    StoredApplicationTitle() = title;
}

QString ApplicationTitle() {
    return StoredApplicationTitle();
}

int ApplicationMessageBox(QWidget* parent, const QString& text, unsigned flags) {
    return DialogSeam().MessageBox(parent, text, ApplicationTitle(), flags);
}
