#pragma once
// The program's one remembered setting (the serial port last chosen in the download wizard)
// and the text values other parts keep there (the COM table of sensor/). Stored with QSettings in INI
// format, organisation "Kelmor", application "Varento Pedal Effort Sensor": the user's file
// for writing, falling back to the system-wide file for reading. Failures are silent.

#include "data/ForceUnit.h"

#include <QString>
#include <cstdint>

// Zero-based position in the wizard's port list (COM1 is 0); 0 when nothing can be read.
int32_t LoadSerialPort();
void SaveSerialPort(int32_t index);

// A text value of the store ("Ports/COM3"), trimmed; empty when nothing can be read.
QString LoadSettingText(const QString& key);

// Writes / removes a text value in the user's file (the system-wide file is never written); false
// when the file could not be written. The settings store's other calls stay silent.
bool SaveSettingText(const QString& key, const QString& value);
bool RemoveSetting(const QString& key);
// The user's INI file, which the store writes.
QString SettingsFilePath();

// A yes/no value of the store ("true"/"1" is yes); false when nothing can be read. Saving is
// silent.
bool LoadSettingFlag(const QString& key);
void SaveSettingFlag(const QString& key, bool on);

// Whether the graph's force axis is fitted to the test (its popup's "Fit Force Axis to Test",
// key Graph/FitForceAxis); false when nothing can be read. Saving is silent, as for the port.
bool LoadFitForceAxis();
void SaveFitForceAxis(bool fit);

// The unit forces are shown in (key Display/ForceUnit, its symbol); newtons when nothing or no
// known symbol can be read. Saving is silent.
TForceUnit LoadForceUnit();
void SaveForceUnit(TForceUnit unit);
