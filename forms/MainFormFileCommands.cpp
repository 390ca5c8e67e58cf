// The main window's file commands: Download, Open, Save As, closing, the save prompt and the
// caption. (Being filled in; these placeholders keep the program linking meanwhile.)
#include "MainForm.h"

void TMain::UpdateCaption(const QString&) {}
bool TMain::QuerySave() { return false; }
void TMain::OpenFileAtStart(const QString&) {}
bool TMain::FormCloseQuery() { return true; }
void TMain::bbDownloadClick() {}
void TMain::bbOpenClick() {}
void TMain::bbSaveAsClick() {}
