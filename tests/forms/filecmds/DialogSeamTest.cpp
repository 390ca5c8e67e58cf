// The real dialogs behind the seam (message box, file dialogs) driven offscreen, and the
// scripted seam that the other GUI tests rely on.
#include "ModalDriver.h"
#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "forms/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Two types, counted from 1: PED files, then all files. The listing tests pass these indices.
const QString PedFilter = QStringLiteral("Pedal Effort Sensor Data file (*.PED)|*.PED|All files (*.*)|*.*");
// The export filter without the semicolon type, so this file's dialogs offer only two types.
const QString ExportFilter =
    QStringLiteral("Excel file (*.XLS)|*.XLS|Comma-Separated Values file (*.CSV)|*.CSV");

// Writes a one-byte file. An ASSERT here ends only this helper, but the failure is still recorded
// for the calling test.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// ---- Default extension -------------------------------------------------------------------

struct TDefaultExtCase {
    const char* Name;
    const char* Path;
    const char* DefaultExt;
    const char* Expected;
};
// gtest prints a parameter through PrintTo, so failures show the row's name and not the struct's
// raw bytes.
void PrintTo(const TDefaultExtCase& row, std::ostream* os) {
    *os << row.Name;
}

class DefaultExtension : public testing::TestWithParam<TDefaultExtCase> {};

// WithDefaultExt looks only at the file-name part: it adds "." and the default extension only when
// that part has no extension of any case. For example, "/t/car.7/run" becomes "/t/car.7/run.PED",
// while "/t/.ped" counts as already having one.
TEST_P(DefaultExtension, IsAppendedOnlyToANameWithoutExtension) {
    TFileDialog d;
    d.DefaultExt = QString::fromUtf8(GetParam().DefaultExt);
    EXPECT_EQ(d.WithDefaultExt(QString::fromUtf8(GetParam().Path)).toStdString(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DefaultExtension,
    testing::Values(TDefaultExtCase{"a_bare_name_gets_it", "/t/run", "PED", "/t/run.PED"},
                    TDefaultExtCase{"a_lower_case_extension_is_kept", "/t/run.ped", "PED", "/t/run.ped"},
                    TDefaultExtCase{"any_extension_is_kept", "/t/run.2", "PED", "/t/run.2"},
                    TDefaultExtCase{"a_dot_in_the_folder_does_not_count", "/t/car.7/run", "PED",
                                    "/t/car.7/run.PED"},
                    TDefaultExtCase{"no_default_extension_leaves_it", "/t/run", "", "/t/run"},
                    TDefaultExtCase{"an_empty_path_stays_empty", "", "PED", ""},
                    TDefaultExtCase{"a_hidden_file_name_is_an_extension", "/t/.ped", "PED", "/t/.ped"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Real message box --------------------------------------------------------------------

enum class TUserAct { ClickYes, ClickNo, ClickCancel, ClickOk, PressEnter, CloseBox };

// One row: the flags passed to the box, the user's action, and the icon, buttons and answer id the
// box must show and return.
struct TMessageBoxCase {
    const char* Name;
    unsigned Flags;
    TUserAct Act;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    int Expected;
};
void PrintTo(const TMessageBoxCase& row, std::ostream* os) {
    *os << row.Name;
}

class RealMessageBox : public testing::TestWithParam<TMessageBoxCase> {};

TEST_P(RealMessageBox, ShowsCaptionIconButtonsAndReturnsTheAnswer) {
    const TMessageBoxCase& c = GetParam();
    TModalDriver driver;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    // The handler runs on the box as it is shown. It records the box's state before acting,
    // because the box is gone once MessageBox returns.
    driver.Then([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        format = box->textFormat();
        switch (c.Act) {
        case TUserAct::ClickYes:
            box->button(QMessageBox::Yes)->click();
            break;
        case TUserAct::ClickNo:
            box->button(QMessageBox::No)->click();
            break;
        case TUserAct::ClickCancel:
            box->button(QMessageBox::Cancel)->click();
            break;
        case TUserAct::ClickOk:
            box->button(QMessageBox::Ok)->click();
            break;
        case TUserAct::PressEnter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case TUserAct::CloseBox:
            box->close();
            break;
        }
    });
    // The text holds '<', '>' and '&', which rich text would take as markup, so it shows a path
    // literally only in plain-text format.
    const QString shown = QStringLiteral("Failed to write to file \"/t/<a>&b.PED\".");
    const int answer = DialogSeam().MessageBox(nullptr, shown, QStringLiteral("Caption"), c.Flags);
    EXPECT_EQ(answer, c.Expected);
    EXPECT_EQ(caption.toStdString(), "Caption");
    EXPECT_EQ(text, shown);
    EXPECT_EQ(format, Qt::PlainText) << "a path must show literally, not as markup";
    EXPECT_EQ(icon, c.Icon);
    EXPECT_EQ(buttons, c.Buttons);
    // Every handler given to the driver was used, so a box that never showed fails the test here.
    EXPECT_TRUE(driver.AllUsed());
}

constexpr QMessageBox::StandardButtons YesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// The rows fix the answers for keyboard and close actions: Enter on the save prompt gives Yes,
// closing the save prompt gives Cancel, and closing an error box gives Ok.
INSTANTIATE_TEST_SUITE_P(
    Rows, RealMessageBox,
    testing::Values(TMessageBoxCase{"save_prompt_yes", 0x33, TUserAct::ClickYes, QMessageBox::Question,
                                    YesNoCancel, mb::IdYes},
                    TMessageBoxCase{"save_prompt_no", 0x33, TUserAct::ClickNo, QMessageBox::Question,
                                    YesNoCancel, mb::IdNo},
                    TMessageBoxCase{"save_prompt_cancel", 0x33, TUserAct::ClickCancel, QMessageBox::Question,
                                    YesNoCancel, mb::IdCancel},
                    TMessageBoxCase{"enter_on_the_save_prompt_is_yes", 0x33, TUserAct::PressEnter,
                                    QMessageBox::Question, YesNoCancel, mb::IdYes},
                    TMessageBoxCase{"closing_the_save_prompt_is_cancel", 0x33, TUserAct::CloseBox,
                                    QMessageBox::Question, YesNoCancel, mb::IdCancel},
                    TMessageBoxCase{"error_message_has_ok_and_error_icon", 0x10, TUserAct::ClickOk,
                                    QMessageBox::Critical, QMessageBox::Ok, mb::IdOk},
                    TMessageBoxCase{"closing_an_error_message_is_ok", 0x10, TUserAct::CloseBox,
                                    QMessageBox::Critical, QMessageBox::Ok, mb::IdOk},
                    TMessageBoxCase{"warning_icon", 0x30, TUserAct::ClickOk, QMessageBox::Warning,
                                    QMessageBox::Ok, mb::IdOk},
                    TMessageBoxCase{"information_icon", 0x40, TUserAct::ClickOk, QMessageBox::Information,
                                    QMessageBox::Ok, mb::IdOk}),
    [](const auto& info) { return std::string(info.param.Name); });

// The specified sentence stays the box's text; the cause from the trailing "(...)" line is the
// box's detail line, shown literally.
TEST(RealMessageBox, ShowsTheCauseOnTheDetailLineBelowTheSentence) {
    // One row: the string passed to the box, the main text expected, and the detail line expected,
    // which is empty when there is none.
    struct TRow {
        const char* Shown;
        const char* Text;
        const char* Detail;
    };
    // Only a trailing line that starts with "(" is split off. The third row's parenthesis sits
    // inside the sentence, so everything stays in the text and the detail is empty.
    const TRow rows[] = {
        {"Cannot open \"/t/a.PED\". Check it.\n(the file ends after 27 of 29 bytes)",
         "Cannot open \"/t/a.PED\". Check it.", "the file ends after 27 of 29 bytes"},
        {"Failed.\n(no such folder: /t/<b>&c)", "Failed.", "no such folder: /t/<b>&c"},
        {"A sentence (with a parenthesis) only.", "A sentence (with a parenthesis) only.", ""},
    };
    for (const TRow& row : rows) {
        TModalDriver driver;
        QString text, detail, rendered;
        driver.Then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            text = box->text();
            detail = box->informativeText();
            // The informative label is found by its Qt object name. A label that is not plain text
            // records "<rich>", so it can never match the expected detail.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                rendered = label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("<rich>");
            box->button(QMessageBox::Ok)->click();
        });
        DialogSeam().MessageBox(nullptr, QString::fromUtf8(row.Shown), QStringLiteral("C"), mb::OK);
        EXPECT_EQ(text.toStdString(), row.Text);
        EXPECT_EQ(detail.toStdString(), row.Detail);
        // The rendered label is checked only when the row expects a detail.
        if (*row.Detail) {
            EXPECT_EQ(rendered.toStdString(), row.Detail) << "the detail must show literally";
        }
    }
}

// The scripted seam records the caption and the flags, so this checks the title and that the flags
// reach the box unchanged, recorded here as 0x10.
TEST(ApplicationMessageBox, IsCaptionedWithTheApplicationTitle) {
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    ApplicationMessageBox(nullptr, QStringLiteral("text"), mb::OK | mb::IconError);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption.toStdString(), ApplicationTitleText);
    EXPECT_EQ(dialogs->Messages()[0].Flags, 0x10u);
}

// ---- Real file dialogs -------------------------------------------------------------------

QStringList ComboItems(QFileDialog* fd) {
    // Reads the type list through the combo's Qt object name. When no such combo is found the list
    // is empty, and the comparison that follows fails.
    QStringList items;
    if (auto* combo = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    return items;
}

// The set-up chooses printer, paper and orientation: it offers no page range, page set, reverse
// order or grayscale, which printing would ignore (a report prints all its pages, in order, in
// its colours), also when shown again.
TEST(RealPrinterSetup, OffersNoPrintRangeThatPrintingWouldIgnore) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // Configured once and then shown twice, which checks that the hidden controls stay hidden when
    // the same dialog is shown again.
    ConfigurePrinterSetup(dialog);
    for (int showing = 0; showing < 2; ++showing) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer Setup"));
        for (const char* name : {"gbPrintRange", "pageSetCombo", "reverse", "colorMode", "grayscale"}) {
            auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(widget, nullptr) << name << " is no longer in the system's dialog";
            // isVisibleTo checks visibility relative to the dialog, so it judges the control and
            // not whether the dialog window itself is on screen.
            EXPECT_FALSE(widget->isVisibleTo(&dialog)) << name << ", showing " << showing;
        }
        dialog.hide();
    }
}

TEST(RealFileDialog, SaveDialogShowsItsSettingsAndAppendsTheDefaultExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Title = QStringLiteral("Save As");
    d.Filter = PedFilter;
    d.DefaultExt = QStringLiteral("PED");
    d.OverwritePrompt = true;
    d.FileName = dir.path() + QStringLiteral("/proposed");
    TModalDriver driver;
    QString title;
    QStringList types;
    QString suffix;
    bool saveMode = false;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        title = fd->windowTitle();
        types = ComboItems(fd);
        suffix = fd->defaultSuffix();
        // Save mode needs both settings: AcceptSave, and AnyFile so that a name which does not
        // exist yet can be chosen.
        saveMode = fd->acceptMode() == QFileDialog::AcceptSave && fd->fileMode() == QFileDialog::AnyFile;
        fd->selectFile(QStringLiteral("run"));
        static_cast<QDialog*>(fd)->accept(); // as the Save or Open button does
    });
    ASSERT_TRUE(d.Execute(nullptr));
    EXPECT_EQ(title.toStdString(), "Save As");
    EXPECT_EQ(types, (QStringList{QStringLiteral("Pedal Effort Sensor Data file (*.PED)"),
                                  QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(suffix.toStdString(), "PED");
    EXPECT_TRUE(saveMode);
    // The folder comes from the proposed name and "run" gets ".PED" from DefaultExt. The index is
    // 1 because the first type was left selected.
    EXPECT_EQ(d.FileName, dir.path() + QStringLiteral("/run.PED"));
    EXPECT_EQ(d.FilterIndex, 1);
    EXPECT_TRUE(driver.Unexpected().empty());
    // Kept for the next session's first dialog.
    EXPECT_EQ(LoadSettingText(QStringLiteral("Folders/Last")).toStdString(), dir.path().toStdString());
}

// Size, type and date are shown whole; the name column takes what is left.
TEST(RealFileDialog, ShowsSizeAndDateUncut) {
    QTemporaryDir dir;
    // A long file name makes the name column want a lot of width, which is what could squeeze the
    // size, type and date columns.
    Touch(dir.path() + QStringLiteral("/brake test of the front axle, second run.PED"));
    TFileDialog d;
    d.Filter = PedFilter;
    d.FileName = dir.path() + QStringLiteral("/x.PED");
    TModalDriver driver;
    // For each detail column, the width shown and the width needed.
    std::vector<std::pair<int, int>> shownAndNeeded; // per detail column
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        fd->setViewMode(QFileDialog::Detail);
        auto* tree = fd->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        // The folder is read in the background, so this waits up to 5 seconds for the one file to
        // be listed before measuring.
        QTRY_COMPARE_WITH_TIMEOUT(tree->model()->rowCount(tree->rootIndex()), 1, 5000);
        QHeaderView* header = tree->header();
        const QModelIndex file = tree->model()->index(0, 0, tree->rootIndex());
        // Column 0 is the name column, which may be cut, so the measuring starts at column 1.
        for (int column = 1; column < header->count(); ++column) {
            const QString cell = file.siblingAtColumn(column).data().toString();
            const QString heading = tree->model()->headerData(column, Qt::Horizontal).toString();
            // The width needed is the larger of the cell's text in the tree's font and the heading
            // in the header's font.
            shownAndNeeded.emplace_back(header->sectionSize(column),
                                        std::max(tree->fontMetrics().horizontalAdvance(cell),
                                                 header->fontMetrics().horizontalAdvance(heading)));
        }
        dialog->reject();
    });
    d.Execute(nullptr);
    ASSERT_EQ(shownAndNeeded.size(), 3u) << "size, type and date";
    for (std::size_t i = 0; i < shownAndNeeded.size(); ++i)
        EXPECT_GE(shownAndNeeded[i].first, shownAndNeeded[i].second) << "column " << i + 1;
}

TEST(RealFileDialog, OpenDialogAcceptsOnlyExistingFiles) {
    QTemporaryDir dir;
    Touch(dir.path() + QStringLiteral("/a.PED"));
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Open;
    d.Filter = PedFilter;
    d.DefaultExt = QStringLiteral("PED");
    // FileMustExist turns the dialog into an Open dialog that accepts only existing files, which
    // is the ExistingFile and AcceptOpen pair checked below.
    d.FileMustExist = true;
    d.FileName = dir.path() + QStringLiteral("/a.PED");
    TModalDriver driver;
    bool existingOnly = false;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        existingOnly =
            fd->fileMode() == QFileDialog::ExistingFile && fd->acceptMode() == QFileDialog::AcceptOpen;
        static_cast<QDialog*>(fd)->accept(); // as the Save or Open button does
    });
    ASSERT_TRUE(d.Execute(nullptr));
    EXPECT_TRUE(existingOnly);
    EXPECT_EQ(d.FileName, dir.path() + QStringLiteral("/a.PED"));
}

TEST(RealFileDialog, CancelReturnsFalseAndKeepsTheFileName) {
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Filter = PedFilter;
    // The folder does not exist. A cancelled dialog must still leave the name as it was set.
    d.FileName = QStringLiteral("/nowhere/stale.PED");
    TModalDriver driver;
    driver.Then([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(d.Execute(nullptr));
    EXPECT_EQ(d.FileName.toStdString(), "/nowhere/stale.PED");
}

// The option is a check box of the dialog's own: shown as set, read back when a file is chosen,
// left as it was when the dialog is cancelled.
TEST(RealFileDialog, OptionIsACheckBoxReadBackOnlyWhenAFileIsChosen) {
    QTemporaryDir dir;
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Filter = ExportFilter;
    d.FileName = dir.path() + QStringLiteral("/x");
    d.OptionText = QStringLiteral("Headings in the program's language");
    TModalDriver driver;
    QString text;
    std::vector<bool> shownTicked;
    const auto tick = [&](bool accept) {
        // accept is captured by value because tick's parameter ends when tick returns. text and
        // shownTicked are captured by reference because they outlive both runs.
        return [&, accept](QDialog* dialog) {
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbFileDialogOption"));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            text = box->text();
            shownTicked.push_back(box->isChecked());
            box->setChecked(!box->isChecked());
            accept ? dialog->accept() : dialog->reject();
        };
    };
    // First run: the box shows unticked, the script ticks it and accepts, so OptionChecked becomes
    // true.
    driver.Then(tick(true));
    ASSERT_TRUE(d.Execute(nullptr));
    EXPECT_EQ(text, d.OptionText);
    EXPECT_TRUE(d.OptionChecked);
    // Second run: the box shows ticked, the script unticks it and cancels, so OptionChecked keeps
    // true.
    driver.Then(tick(false));
    EXPECT_FALSE(d.Execute(nullptr));
    EXPECT_TRUE(d.OptionChecked);
    EXPECT_EQ(shownTicked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(driver.Unexpected().empty());
}

TEST(RealFileDialog, FilterIndexSelectsTheInitialType) {
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Filter = ExportFilter;
    // The index counts from 1, so 2 selects the second type, the text type.
    d.FilterIndex = 2;
    TModalDriver driver;
    QString selected;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        auto* combo = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        selected = combo->currentText();
        dialog->reject();
    });
    EXPECT_FALSE(d.Execute(nullptr));
    EXPECT_EQ(selected.toStdString(), "Comma-Separated Values file (*.CSV)");
}

TEST(RealFileDialog, PickingAnotherTypeRunsTheHandlerAndAppliesItsDefaultExtension) {
    QTemporaryDir dir;
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Title = QStringLiteral("Export As");
    d.Filter = ExportFilter;
    d.DefaultExt = QStringLiteral("XLS");
    d.FileName = dir.path() + QStringLiteral("/x");
    int calls = 0;
    int indexSeenByHandler = 0;
    d.OnTypeChange = [&] {
        ++calls;
        indexSeenByHandler = d.FilterIndex;
        if (d.FilterIndex == 1)
            d.DefaultExt = QStringLiteral("XLS");
        else if (d.FilterIndex == 2)
            d.DefaultExt = QStringLiteral("CSV");
    };
    TModalDriver driver;
    QString suffixAfterChange;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        auto* combo = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        // What a user's pick in the type list does.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        emit combo->textActivated(combo->itemText(1));
        suffixAfterChange = fd->defaultSuffix();
        fd->selectFile(QStringLiteral("out"));
        static_cast<QDialog*>(fd)->accept(); // as the Save or Open button does
    });
    ASSERT_TRUE(d.Execute(nullptr));
    // The handler runs once even though two signals fire. By then FilterIndex already reads the
    // new type, 2, so the handler sets CSV before the name "out" gets its extension.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(indexSeenByHandler, 2);
    EXPECT_EQ(suffixAfterChange.toStdString(), "CSV");
    EXPECT_EQ(d.FileName, dir.path() + QStringLiteral("/out.CSV"));
    EXPECT_EQ(d.FilterIndex, 2);
}

// One row: whether the prompt is set, the user's answer, whether the question must appear, and
// whether Execute must report a choice.
struct TOverwriteCase {
    const char* Name;
    bool OverwritePrompt;
    bool UserConfirms;
    bool ExpectAsked;
    bool ExpectChosen;
};
void PrintTo(const TOverwriteCase& row, std::ostream* os) {
    *os << row.Name;
}

class OverwritePrompt : public testing::TestWithParam<TOverwriteCase> {};

TEST_P(OverwritePrompt, IsAskedOnlyWhenSetAndItsAnswerDecides) {
    const TOverwriteCase& c = GetParam();
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/old.PED");
    Touch(existing);
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Save;
    d.Filter = PedFilter;
    d.DefaultExt = QStringLiteral("PED");
    d.OverwritePrompt = c.OverwritePrompt;
    d.FileName = existing;
    TModalDriver driver;
    bool asked = false;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        if (c.OverwritePrompt) {
            // The second handler is queued from inside the first, so it receives the overwrite
            // question that the accept below raises.
            driver.Then([&](QDialog* question) {
                asked = qobject_cast<QMessageBox*>(question) != nullptr;
                auto* box = qobject_cast<QMessageBox*>(question);
                if (box)
                    box->button(c.UserConfirms ? QMessageBox::Yes : QMessageBox::No)->click();
                // Declining leaves the file dialog open, so it is rejected on the next pass of its
                // event loop, and Execute then returns false.
                if (!c.UserConfirms)
                    QTimer::singleShot(0, fd, [fd] { fd->reject(); });
            });
        }
        fd->selectFile(QStringLiteral("old.PED"));
        static_cast<QDialog*>(fd)->accept(); // as the Save or Open button does
    });
    EXPECT_EQ(d.Execute(nullptr), c.ExpectChosen);
    EXPECT_EQ(asked, c.ExpectAsked);
    EXPECT_TRUE(driver.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, OverwritePrompt,
                         testing::Values(TOverwriteCase{"asked_and_confirmed", true, true, true, true},
                                         TOverwriteCase{"asked_and_declined", true, false, true, false},
                                         TOverwriteCase{"not_asked_when_off", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The names the real dialog lists in a folder for a given file type.
QSet<QString> ListedNames(const QString& folder, int filterIndex) {
    TFileDialog d;
    d.Kind = TFileDialog::TKind::Open;
    d.Filter = PedFilter;
    d.FilterIndex = filterIndex;
    // The trailing '/' opens the dialog in the folder itself, with no file selected.
    d.FileName = folder + QStringLiteral("/");
    QSet<QString> names;
    TModalDriver driver;
    driver.Then([&](QDialog* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        auto* view = fd ? fd->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        auto* model = fd ? fd->findChild<QFileSystemModel*>() : nullptr;
        // Reports the failure and still rejects the dialog, so Execute returns and the test does
        // not hang.
        if (!view || !model) {
            ADD_FAILURE() << "the file dialog has no list view";
            dialog->reject();
            return;
        }
        auto collect = [&names, fd, view, model] {
            // The names are read through the view's own model at the view's root, so only the rows
            // the view lists for the chosen type are counted.
            const QModelIndex root = view->rootIndex();
            auto* viewModel = view->model();
            for (int r = 0; r < viewModel->rowCount(root); ++r)
                names << viewModel->index(r, 0, root).data().toString();
            (void)model;
            fd->reject();
        };
        // The folder is read in the background; list it once it is loaded.
        if (model->rowCount(model->index(fd->directory().absolutePath())) > 0)
            QTimer::singleShot(0, fd, collect);
        else
            QObject::connect(model, &QFileSystemModel::directoryLoaded, fd,
                             [collect](const QString&) { QTimer::singleShot(0, collect); });
    });
    d.Execute(nullptr);
    return names;
}

// The PED type matches the extension in any letter case, and it leaves out other extensions and
// names that have none.
TEST(RealFileDialog, PedTypeListsPedFilesInAnyCase) {
    QTemporaryDir dir;
    for (const char* name : {"a.PED", "b.ped", "c.Ped", "d.txt", "README"})
        Touch(dir.path() + QLatin1Char('/') + QLatin1String(name));
    const QSet<QString> listed = ListedNames(dir.path(), 1);
    EXPECT_EQ(listed,
              (QSet<QString>{QStringLiteral("a.PED"), QStringLiteral("b.ped"), QStringLiteral("c.Ped")}));
}

// Type 2's "*.*" still lists README, a name with no dot at all.
TEST(RealFileDialog, AllFilesTypeListsFilesWithoutExtensionToo) {
    QTemporaryDir dir;
    for (const char* name : {"a.PED", "d.txt", "README"})
        Touch(dir.path() + QLatin1Char('/') + QLatin1String(name));
    const QSet<QString> listed = ListedNames(dir.path(), 2);
    EXPECT_EQ(listed,
              (QSet<QString>{QStringLiteral("a.PED"), QStringLiteral("d.txt"), QStringLiteral("README")}));
}

// ---- The scripted seam itself ------------------------------------------------------------

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown) {
    // Scripted answers are used in the order given, here a message first and then a file dialog. A
    // dialog of the other kind, shown out of turn, fails.
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdNo, QStringLiteral("first"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(QStringLiteral("/t/x"), 2));
    TFileDialog d;
    d.Title = QStringLiteral("Export As");
    d.Filter = ExportFilter;
    d.DefaultExt = QStringLiteral("XLS");
    d.Kind = TFileDialog::TKind::Save;
    d.OnTypeChange = [&d] { d.DefaultExt = QStringLiteral("CSV"); };
    EXPECT_EQ(ApplicationMessageBox(nullptr, QStringLiteral("first"), 0x33), mb::IdNo);
    ASSERT_TRUE(d.Execute(nullptr));
    // The chosen name gets the extension the type-change handler set.
    EXPECT_EQ(d.FileName.toStdString(), "/t/x.CSV");
    EXPECT_EQ(d.FilterIndex, 2);
    EXPECT_EQ(dialogs->Sequence(), (std::vector<std::string>{"message", "file"}));
    EXPECT_EQ(dialogs->FileDialogs().at(0).Title.toStdString(), "Export As");
}

TEST(ScriptedDialogs, AnUnexpectedMessageBoxFailsTheTestAndIsCancelled) {
    // With nothing scripted, a box adds one nonfatal failure that names its text, and it answers
    // Cancel.
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedDialogsScope dialogs;
            answer = ApplicationMessageBox(nullptr, QStringLiteral("Do you want to save the data?"), 0x33);
        },
        "Unexpected message box \"Do you want to save the data?\"");
    EXPECT_EQ(answer, mb::IdCancel);
}

TEST(ScriptedDialogs, ADialogOfTheWrongKindFailsTheTest) {
    // The file dialog is refused because a message is next, so Execute returns false. The message
    // box after it uses the script up, because EXPECT_NONFATAL_FAILURE requires exactly one
    // failure and an unused script would add another.
    bool chosen = true;
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedDialogsScope dialogs;
            dialogs->ExpectMessage(mb::IdYes);
            TFileDialog d;
            d.Title = QStringLiteral("Save As");
            chosen = d.Execute(nullptr);
            ApplicationMessageBox(nullptr, QStringLiteral("x"), 0x33); // uses up the message
        },
        "expected a message box next");
    EXPECT_FALSE(chosen);
}

TEST(ScriptedDialogs, AMessageWithOtherTextFailsTheTest) {
    // The failure names the expected text, so the mismatch can be read from the test's output.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedDialogsScope dialogs;
            dialogs->ExpectMessage(mb::IdOk, QStringLiteral("expected text"));
            ApplicationMessageBox(nullptr, QStringLiteral("other text"), 0x10);
        },
        "expected text");
}

TEST(ScriptedDialogs, AScriptedDialogNeverShownFailsTheTest) {
    // An answer that is scripted but never used is reported when the scope ends.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedDialogsScope dialogs;
            dialogs->ExpectMessage(mb::IdOk);
        },
        "were never shown");
}

} // namespace
