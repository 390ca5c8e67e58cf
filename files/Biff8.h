#pragma once
// The records of an Excel 97-2003 workbook stream (BIFF8) as bytes: the workbook globals
// (with the shared string table) and the worksheets, for a sheet of text header cells over
// number cells. Pure byte building, no I/O: the XLS exporter puts the stream into a Compound
// File container, and the tests can read the records back directly.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace biff8 {

inline constexpr uint16_t rtBOF = 0x0809;
inline constexpr uint16_t rtEOF = 0x000A;
inline constexpr uint16_t rtCONTINUE = 0x003C;
inline constexpr uint16_t rtBOUNDSHEET = 0x0085;
inline constexpr uint16_t rtSST = 0x00FC;
inline constexpr uint16_t rtEXTSST = 0x00FF;
inline constexpr uint16_t rtDIMENSIONS = 0x0200;
inline constexpr uint16_t rtNUMBER = 0x0203;
inline constexpr uint16_t rtBOOLERR = 0x0205;
inline constexpr uint16_t rtLABELSST = 0x00FD;

// The largest record body; longer data continues in CONTINUE records.
inline constexpr size_t MaxRecordData = 8224;
// Rows of one worksheet.
inline constexpr size_t MaxRows = 65536;
// The default cell format (XF 15).
inline constexpr uint16_t DefaultCellXF = 15;
// Longest text a cell holds.
inline constexpr int MaxCellText = 32767;

// Appends one record (type, length, body); body must not exceed MaxRecordData.
void AppendRecord(std::string& out, uint16_t type, const std::string& body);

// Cells. A number that is not finite becomes the #NUM! error, which every reader shows.
void AppendNumber(std::string& out, uint16_t row, uint16_t col, double value);
void AppendLabelSst(std::string& out, uint16_t row, uint16_t col, uint32_t stringIndex);
inline constexpr size_t NumberCellBytes = 4 + 14;   // NUMBER
inline constexpr size_t ErrorCellBytes = 4 + 8;     // BOOLERR
inline constexpr size_t LabelSstCellBytes = 4 + 10; // LABELSST

// The shared string table: SST (split into CONTINUE records past MaxRecordData, never inside
// a string header or a character) followed by EXTSST. streamOffset is where it starts in the
// stream (for EXTSST's positions). totalRefs counts the LABELSST cells that use the strings.
void AppendSharedStrings(std::string& out, size_t streamOffset, const QStringList& strings,
                         uint32_t totalRefs);

// The workbook globals: everything up to and including the globals' EOF. sheetOffsets are
// the stream positions of each sheet's BOF; the result's size does not depend on them.
std::string Globals(const QStringList& sheetNames, const std::vector<uint32_t>& sheetOffsets,
                    const QStringList& sharedStrings, uint32_t sharedStringRefs);

// A worksheet's records before its cells (BOF to DIMENSIONS) and after them (WINDOW2, EOF).
// rows and cols give the used range (0 for an empty sheet).
std::string SheetHead(uint32_t rows, uint16_t cols);
std::string SheetTail(bool activeSheet);

} // namespace biff8
