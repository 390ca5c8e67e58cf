#pragma once
// The program's four forms, created once at start-up in this order and valid for the whole
// run. The download wizard reaches the main window's record through Main, the print report
// reads the main window's display through it.

class TMain;
class TDownloadWizard;
class TAbout;
class TPrint;

extern TMain* Main;
extern TDownloadWizard* DownloadWizard;
extern TAbout* About;
extern TPrint* Print;
