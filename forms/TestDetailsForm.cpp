/*
 * Builds the Test Details dialog, fills its fields from a test record, and reads them back into a
 * copy of that record. The dialog accepts only when each numeric field is empty or holds a valid
 * number. Numbers pass through a validator that reads the field's locale and also takes a decimal
 * point, within a fixed range. Operator and site are editable combo boxes seeded from
 * newline-separated recent lists in the settings store. RememberRecentValues puts the current
 * entries first in those lists and keeps at most RecentCount of them.
 */
#include "forms/TestDetailsForm.h"

#include "files/Registrysettings.h"
#include "forms/Dialogs.h"
#include "toolkit/Toolkit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Settings keys whose text holds one recent value per line.
const QString OperatorsKey = QStringLiteral("Details/Operators");
const QString SitesKey = QStringLiteral("Details/Sites");
constexpr int RecentCount = 8;

// Takes what the user's locale writes and a decimal point everywhere; refuses anything else
// while typing (a group separator too: "45,300" must not silently become 45300 or 45.3).
class TDecimalValidator : public QValidator {
public:
    TDecimalValidator(double low, double high, QObject* parent) : QValidator(parent), Low(low), High(high) {}
    // In-range numbers are Acceptable. Out-of-range numbers and partial input are Intermediate, so
    // typing can continue. Unreadable text is Invalid and is refused as it is typed.
    State validate(QString& input, int&) const override {
        double value = 0;
        // The parent is the line edit, as set up in NumberEdit, so the edit's locale is used;
        // without a widget parent the validator's own locale applies.
        const auto* edit = qobject_cast<const QWidget*>(parent());
        switch (toolkit::ReadDecimalInput(input, edit ? edit->locale() : locale(), value)) {
        case toolkit::TDecimalInput::Number:
            // Out of range stays typed but is not acceptable: "150" in the temperature field
            // remains visible, and AcceptIfComplete then refuses it.
            return value >= Low && value <= High ? Acceptable : Intermediate;
        case toolkit::TDecimalInput::Partial:
            // A lone minus can never become a value when Low is at least 0, as on the odometer (0
            // to 1e8), so it is refused at once; for temperature (low -100) it is kept as a start.
            return input.trimmed() == QLatin1String("-") && Low >= 0 ? Invalid : Intermediate;
        case toolkit::TDecimalInput::Invalid:
            break;
        }
        return Invalid;
    }

private:
    double Low, High;
};

QLineEdit* NumberEdit(QWidget* parent, double low, double high) {
    auto* edit = new QLineEdit(parent);
    // The validator is parented to the edit, so the edit owns it and the validator's parent()
    // finds the edit's locale.
    edit->setValidator(new TDecimalValidator(low, high, edit));
    return edit;
}

QComboBox* EditableBox(QWidget* parent, const QStringList& suggestions) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Typed text is not added as an item; it stays as the edit text, and the suggestion list holds
    // only what was passed in.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(suggestions);
    // No item is selected and the text is empty, so a new form starts blank rather than showing
    // the first suggestion.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

// Only a complete number yields a value; anything else reads as no value.
std::optional<double> NumberOf(const QLineEdit& edit) {
    double value = 0;
    return toolkit::ReadDecimalInput(edit.text(), edit.locale(), value) == toolkit::TDecimalInput::Number
               ? std::optional<double>(value)
               : std::nullopt;
}

// No value shows as an empty field; a value is written in the edit's locale, matching what the
// validator reads back.
QString NumberText(const QLineEdit& edit, const std::optional<double>& value) {
    return value ? toolkit::DecimalInputText(*value, edit.locale()) : QString();
}

// Blank entries are ignored. The trimmed value moves to the front and any earlier copy is removed:
// list A, B, C and value B give B, A, C.
void Remember(const QString& key, const QString& value) {
    if (value.trimmed().isEmpty())
        return;
    QStringList values = RecentDetailValues(key);
    values.removeAll(value.trimmed());
    values.prepend(value.trimmed());
    // Only the list of suggestions; the details themselves go into the test's record.
    (void)SaveSettingText(key, values.mid(0, RecentCount).join(QLatin1Char('\n')));
}

} // namespace

// SkipEmptyParts makes an empty stored text give an empty list rather than one empty entry.
QStringList RecentDetailValues(const QString& key) {
    return LoadSettingText(key).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TTestDetailsForm::TTestDetailsForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TestDetails"));
    setWindowTitle(tr("Test Details"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    Make = new QLineEdit(this);
    Model = new QLineEdit(this);
    Registration = new QLineEdit(this);
    Odometer = NumberEdit(this, 0, 1e8);
    LoadCondition = new QLineEdit(this);
    LoadCondition->setPlaceholderText(tr("e.g. laden, unladen"));
    Procedure = new QLineEdit(this);
    BrakeCondition =
        //: Suggestions for the brakes' condition during the test; the chosen one is kept as typed.
        EditableBox(this, {tr("cold"), tr("hot"), tr("after repair")});
    Operator = EditableBox(this, RecentDetailValues(OperatorsKey));
    Site = EditableBox(this, RecentDetailValues(SitesKey));
    Temperature = NumberEdit(this, -100, 100);
    Notes = new QPlainTextEdit(this);
    Notes->setTabChangesFocus(true);
    // Sized to four text lines plus a small margin.
    Notes->setFixedHeight(Notes->fontMetrics().height() * 4 + 10);

    form->addRow(tr("&Make:"), Make);
    form->addRow(tr("M&odel:"), Model);
    form->addRow(tr("&Registration or VIN:"), Registration);
    form->addRow(tr("Odometer (&km):"), Odometer);
    form->addRow(tr("&Load condition:"), LoadCondition);
    form->addRow(tr("&Procedure or profile:"), Procedure);
    form->addRow(tr("&Brake condition:"), BrakeCondition);
    form->addRow(tr("Op&erator:"), Operator);
    form->addRow(tr("&Site:"), Site);
    form->addRow(tr("Ambient &temperature (°C):"), Temperature);
    form->addRow(tr("&Notes:"), Notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TTestDetailsForm::AcceptIfComplete);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TTestDetailsForm::SetRecord(const TTestRecord& record) {
    // Given keeps the record's fields that the dialog does not show, so Record() returns them
    // unchanged.
    Given = record;
    Make->setText(record.Make);
    Model->setText(record.Model);
    Registration->setText(record.Registration);
    Odometer->setText(NumberText(*Odometer, record.OdometerKm));
    LoadCondition->setText(record.LoadCondition);
    Procedure->setText(record.Procedure);
    BrakeCondition->setEditText(record.BrakeCondition);
    Operator->setEditText(record.Operator);
    Site->setEditText(record.Site);
    Temperature->setText(NumberText(*Temperature, record.AmbientTemperatureC));
    Notes->setPlainText(record.Notes);
}

TTestRecord TTestDetailsForm::Record() const {
    // Starts from Given so the unshown fields survive. Text fields are trimmed; notes are kept
    // exactly as typed.
    TTestRecord record = Given;
    record.Make = Make->text().trimmed();
    record.Model = Model->text().trimmed();
    record.Registration = Registration->text().trimmed();
    record.OdometerKm = NumberOf(*Odometer);
    record.LoadCondition = LoadCondition->text().trimmed();
    record.Procedure = Procedure->text().trimmed();
    // An editable combo box's currentText is its edit text, so a value typed outside the
    // suggestions is kept.
    record.BrakeCondition = BrakeCondition->currentText().trimmed();
    record.Operator = Operator->currentText().trimmed();
    record.Site = Site->currentText().trimmed();
    record.AmbientTemperatureC = NumberOf(*Temperature);
    record.Notes = Notes->toPlainText();
    return record;
}

void TTestDetailsForm::AcceptIfComplete() {
    // A number typed only in part ("-", "12,", out of range) is never stored as nothing.
    for (QLineEdit* edit : {Odometer, Temperature})
        if (!edit->text().trimmed().isEmpty() && !edit->hasAcceptableInput()) {
            ApplicationMessageBox(this,
                                  tr("This is not a number the field can hold. Type it with digits and one "
                                     "decimal mark, or leave the field empty."),
                                  mb::OK | mb::IconWarning);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    accept();
}

void TTestDetailsForm::RememberRecentValues() const {
    // Updates only the suggestion lists; the record itself is stored by whoever opened the dialog.
    Remember(OperatorsKey, Operator->currentText());
    Remember(SitesKey, Site->currentText());
}
