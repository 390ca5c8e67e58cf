#include "forms/TestDetailsForm.h"

#include "data/Registrysettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const QString OperatorsKey = QStringLiteral("Details/Operators");
const QString SitesKey = QStringLiteral("Details/Sites");
constexpr int RecentCount = 8;

QLineEdit* NumberEdit(QWidget* parent, double low, double high) {
    auto* edit = new QLineEdit(parent);
    auto* validator = new QDoubleValidator(low, high, 1, edit);
    validator->setLocale(QLocale::c()); // the record stores a dot, whatever the desktop's locale
    validator->setNotation(QDoubleValidator::StandardNotation);
    edit->setValidator(validator);
    return edit;
}

QComboBox* EditableBox(QWidget* parent, const QStringList& suggestions) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(suggestions);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

std::optional<double> NumberOf(const QLineEdit& edit) {
    bool ok = false;
    const double value = QLocale::c().toDouble(edit.text().trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString NumberText(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 12) : QString();
}

void Remember(const QString& key, const QString& value) {
    if (value.trimmed().isEmpty())
        return;
    QStringList values = RecentDetailValues(key);
    values.removeAll(value.trimmed());
    values.prepend(value.trimmed());
    SaveSettingText(key, values.mid(0, RecentCount).join(QLatin1Char('\n')));
}

} // namespace

QStringList RecentDetailValues(const QString& key) {
    return LoadSettingText(key).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TTestDetailsForm::TTestDetailsForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TestDetails"));
    setWindowTitle(QStringLiteral("Test Details"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    Make = new QLineEdit(this);
    Model = new QLineEdit(this);
    Registration = new QLineEdit(this);
    Odometer = NumberEdit(this, 0, 1e8);
    LoadCondition = new QLineEdit(this);
    LoadCondition->setPlaceholderText(QStringLiteral("e.g. laden, unladen"));
    Procedure = new QLineEdit(this);
    BrakeCondition =
        EditableBox(this, {QStringLiteral("cold"), QStringLiteral("hot"), QStringLiteral("after repair")});
    Operator = EditableBox(this, RecentDetailValues(OperatorsKey));
    Site = EditableBox(this, RecentDetailValues(SitesKey));
    Temperature = NumberEdit(this, -100, 100);
    Notes = new QPlainTextEdit(this);
    Notes->setTabChangesFocus(true);
    Notes->setFixedHeight(Notes->fontMetrics().height() * 4 + 10);

    form->addRow(QStringLiteral("&Make:"), Make);
    form->addRow(QStringLiteral("M&odel:"), Model);
    form->addRow(QStringLiteral("&Registration or VIN:"), Registration);
    form->addRow(QStringLiteral("Odometer (&km):"), Odometer);
    form->addRow(QStringLiteral("&Load condition:"), LoadCondition);
    form->addRow(QStringLiteral("&Procedure or profile:"), Procedure);
    form->addRow(QStringLiteral("&Brake condition:"), BrakeCondition);
    form->addRow(QStringLiteral("Op&erator:"), Operator);
    form->addRow(QStringLiteral("&Site:"), Site);
    form->addRow(QStringLiteral("Ambient &temperature (°C):"), Temperature);
    form->addRow(QStringLiteral("&Notes:"), Notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TTestDetailsForm::SetRecord(const TTestRecord& record) {
    Given = record;
    Make->setText(record.Make);
    Model->setText(record.Model);
    Registration->setText(record.Registration);
    Odometer->setText(NumberText(record.OdometerKm));
    LoadCondition->setText(record.LoadCondition);
    Procedure->setText(record.Procedure);
    BrakeCondition->setEditText(record.BrakeCondition);
    Operator->setEditText(record.Operator);
    Site->setEditText(record.Site);
    Temperature->setText(NumberText(record.AmbientTemperatureC));
    Notes->setPlainText(record.Notes);
}

TTestRecord TTestDetailsForm::Record() const {
    TTestRecord record = Given;
    record.Make = Make->text().trimmed();
    record.Model = Model->text().trimmed();
    record.Registration = Registration->text().trimmed();
    record.OdometerKm = NumberOf(*Odometer);
    record.LoadCondition = LoadCondition->text().trimmed();
    record.Procedure = Procedure->text().trimmed();
    record.BrakeCondition = BrakeCondition->currentText().trimmed();
    record.Operator = Operator->currentText().trimmed();
    record.Site = Site->currentText().trimmed();
    record.AmbientTemperatureC = NumberOf(*Temperature);
    record.Notes = Notes->toPlainText();
    return record;
}

void TTestDetailsForm::RememberRecentValues() const {
    Remember(OperatorsKey, Operator->currentText());
    Remember(SitesKey, Site->currentText());
}
