/*
 * Turns the archive's list rows into the Archive table's cells, headings and sort columns. A
 * single column table drives all three, so the view, the CSV list and the archive's sort agree on
 * the column order. SetRows replaces the whole list with a model reset, and data makes the text of
 * a requested cell only when the view asks for it. Verdict keys stored in a row are turned back
 * into verdict texts; for people the sensor's calibration is added.
 */
#include "forms/ArchiveTableModel.h"

#include "analysis/Criteria.h"
#include "data/ForceUnit.h"

namespace {

// One column's heading (only marked for translation here and translated when used) and the archive
// column it sorts by; the array's order is the table's column order.
struct TArchiveColumn {
    const char* Heading;
    archive::TColumn Sort;
};
//: The Archive window's columns: when each test was downloaded, its sensor, vehicle...
constexpr TArchiveColumn Columns[] = {
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Date"), archive::TColumn::Downloaded},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Serial No."), archive::TColumn::SerialNo},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Vehicle"), archive::TColumn::Vehicle},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Operator"), archive::TColumn::Operator},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Site"), archive::TColumn::Site},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Peak (N)"), archive::TColumn::Peak},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Verdict"), archive::TColumn::Verdict},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "Profile"), archive::TColumn::Profile},
    {QT_TRANSLATE_NOOP("TArchiveTableModel", "File Name"), archive::TColumn::FileName},
};
// These must equal the positions of "Peak (N)" and "Serial No." in Columns, and the case numbers
// in Text must follow the same order.
constexpr int PeakColumn = 5;
constexpr int SerialColumn = 1;

} // namespace

// Tries each of the five verdicts in turn and stops at the one whose key matches. A key that
// matches none, the empty key included, is returned as it stands. Only the People reader gets the
// calibration wording.
QString VerdictTextOfKey(const QString& key, toolkit::TTextFor reader,
                         analysis::TCalibrationState calibration) {
    for (analysis::TVerdict verdict :
         {analysis::TVerdict::Pass, analysis::TVerdict::ConditionalPass, analysis::TVerdict::NotVerifiable,
          analysis::TVerdict::ConditionalFail, analysis::TVerdict::Fail})
        if (analysis::VerdictKey(verdict) == key)
            return reader == toolkit::TTextFor::People ? analysis::VerdictText(verdict, calibration)
                                                       : analysis::VerdictText(verdict, reader);
    return key;
}

void TArchiveTableModel::SetRows(std::vector<archive::TListRow> rows) {
    beginResetModel();
    Listed = std::move(rows);
    endResetModel();
}

// A column outside 0 to ColumnCount()-1 sorts by download time; for example, -1 gives Downloaded.
archive::TColumn TArchiveTableModel::SortColumn(int column) {
    return column >= 0 && column < ColumnCount() ? Columns[column].Sort : archive::TColumn::Downloaded;
}

int TArchiveTableModel::ColumnCount() {
    return int(std::size(Columns));
}

QStringList TArchiveTableModel::Headings(toolkit::TTextFor reader) {
    QStringList headings;
    for (const TArchiveColumn& column : Columns)
        headings << toolkit::TextFor(reader, "TArchiveTableModel", column.Heading);
    return headings;
}

// The default case serves column 8, and any other number too, with the file name. The peak is
// always written in newtons, to match its heading.
QString TArchiveTableModel::Text(const archive::TListRow& row, int column, toolkit::TTextFor reader) {
    switch (column) {
    case 0:
        // A fixed, year-first format that does not depend on the locale, so the order of the texts
        // is the order of the times.
        return row.Downloaded.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case SerialColumn:
        return QString::number(row.SerialNo);
    case 2:
        return row.Vehicle;
    case 3:
        return row.Operator;
    case 4:
        return row.Site;
    case PeakColumn:
        return forceunit::FigureText(row.PeakN, TForceUnit::Newton);
    case 6:
        return VerdictTextOfKey(row.Verdict, reader, row.Calibration);
    case 7:
        return row.Profile;
    default:
        return row.FileName;
    }
}

QStringList TArchiveTableModel::Texts(const archive::TListRow& row, toolkit::TTextFor reader) {
    QStringList texts;
    for (int column = 0; column < ColumnCount(); ++column)
        texts << Text(row, column, reader);
    return texts;
}

int TArchiveTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Listed.size());
}

int TArchiveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant TArchiveTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps a stale index from reading past the end of Listed.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == PeakColumn || index.column() == SerialColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    // The tooltip carries the same text as the cell, so a file name elided at its start can still
    // be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Only the cell asked for is made: a list of 100,000 tests paints what is on view.
    return Text(Listed[size_t(index.row())], index.column());
}

QVariant TArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    // tr uses this class's context, the one the headings were marked with, so their translation is
    // found here.
    return section >= 0 && section < ColumnCount() ? tr(Columns[section].Heading) : QVariant();
}

void TElideStartDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The text's start is cut, not its end.
    option->textElideMode = Qt::ElideLeft;
}
