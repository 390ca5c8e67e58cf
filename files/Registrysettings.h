#pragma once
// The program's one remembered setting (the serial port last chosen in the download wizard)
// and the text values other parts keep there (the COM table of sensor/). Stored in an INI file
// (IniText.h), organisation "Kelmor", application "Varento Pedal Effort Sensor", at the paths
// QSettings would use: the user's file for writing, falling back to the system-wide file for
// reading. Every value is one text: a comma in it (a password in the archive's URL) is kept.
//
// The files are read through the one opener that takes only regular files, so a FIFO or a
// device in their place is never waited on, and written through the one atomic save, so a
// device or a link in their place is never replaced by a regular file. A write takes a lock
// (a file ".store-lock" beside the settings: QSettings' own ".lock" would make QSettings wait
// for ever), reads the file again, changes its one key and keeps every other line (comments,
// unknown keys), and saves the file readable by its owner only. A
// link is written through to its target; a link to nothing is refused and left alone. A file
// that cannot be read counts as empty; loads are silent, saves say why they failed.

#include "data/ForceUnit.h"
#include "files/AtomicFile.h"

#include <QString>
#include <cstdint>

// Zero-based position in the wizard's port list (COM1 is 0); 0 when nothing can be read.
int32_t LoadSerialPort();
void SaveSerialPort(int32_t index);

// A text value of the store ("Ports/COM3"), trimmed; empty when nothing can be read.
QString LoadSettingText(const QString& key);

// Writes / removes a text value in the user's file (the system-wide file is never written); the
// result says why the file could not be written. The other Save calls below pass it on.
TWriteResult SaveSettingText(const QString& key, const QString& value);
TWriteResult RemoveSetting(const QString& key);
// The user's INI file, which the store writes.
QString SettingsFilePath();
// Why a settings file (the user's or the system-wide one) is not read, as "FILE: reason"; empty
// when both are regular files or absent.
QString SettingsProblem();

// A yes/no value of the store ("true"/"1" is yes); false when nothing can be read.
bool LoadSettingFlag(const QString& key);
TWriteResult SaveSettingFlag(const QString& key, bool on);

// Whether the graph's force axis is fitted to the test (its popup's "Fit Force Axis to Test",
// key Graph/FitForceAxis); false when nothing can be read.
bool LoadFitForceAxis();
TWriteResult SaveFitForceAxis(bool fit);

// Whether every test the window downloads, opens or saves goes into the test archive at once
// (key Archive/Automatic); yes unless the store says no.
bool LoadAutomaticArchiving();

// The unit forces are shown in (key Display/ForceUnit, its symbol); newtons when nothing or no
// known symbol can be read.
TForceUnit LoadForceUnit();
TWriteResult SaveForceUnit(TForceUnit unit);

// The language the user chose for the program (key Display/Language: de, en, es, fr); empty
// when the program follows the system's.
QString LoadLanguage();

// Whether an export names its columns in the program's language rather than in English (key
// Export/LocalizedHeadings); no unless the user said so.
bool LoadLocalizedHeadings();
TWriteResult SaveLocalizedHeadings(bool localized);
