// The main window's commands that hand the test on: Export, the table's Copy and Select All,
// Copy Graph, Print and About. (Being filled in; these placeholders keep the program linking.)
#include "MainForm.h"

void TMain::bbExportClick() {}
void TMain::ExportDialogTypeChange() {}
void TMain::pmDataTablePopup() {}
void TMain::pmDataTable_CopyClick() {}
void TMain::pmDataTable_SelectAllClick() {}
void TMain::pmGraph_CopyGraphClick() {}
void TMain::bbPrintClick() {}
void TMain::bbAboutClick() {}
