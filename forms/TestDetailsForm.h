#pragma once
// "Test Details": the details of the test on display (vehicle, conditions, operator, site) in a
// small dialog. It edits a copy of the record; the window stores what the user accepts. Operator
// and site offer the values entered recently, remembered in the settings store ([Details]).

#include "data/TestRecord.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class TTestDetailsForm : public QDialog {
    Q_OBJECT
public:
    explicit TTestDetailsForm(QWidget* parent = nullptr);

    // Fills the fields from record; Record() returns it with the fields as edited (hash, times
    // and unknown keys as given).
    void SetRecord(const TTestRecord& record);
    TTestRecord Record() const;

    // Puts the operator and site of the form first in the recent lists of the settings store.
    void RememberRecentValues() const;

    // The fields, for tests.
    QLineEdit& MakeEdit() { return *Make; }
    QLineEdit& OdometerEdit() { return *Odometer; }
    QComboBox& BrakeConditionBox() { return *BrakeCondition; }
    QComboBox& OperatorBox() { return *Operator; }
    QComboBox& SiteBox() { return *Site; }
    QLineEdit& TemperatureEdit() { return *Temperature; }

private:
    void AcceptIfComplete();

    TTestRecord Given;
    QLineEdit* Make = nullptr;
    QLineEdit* Model = nullptr;
    QLineEdit* Registration = nullptr;
    QLineEdit* Odometer = nullptr;
    QLineEdit* LoadCondition = nullptr;
    QLineEdit* Procedure = nullptr;
    QComboBox* BrakeCondition = nullptr;
    QComboBox* Operator = nullptr;
    QComboBox* Site = nullptr;
    QLineEdit* Temperature = nullptr;
    QPlainTextEdit* Notes = nullptr;
};

// The recent values of a list of the settings store ("Details/Operators"), newest first.
QStringList RecentDetailValues(const QString& key);
