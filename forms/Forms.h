#pragma once
// The program's four forms, created once at start-up in this order and valid for the whole
// run. This is the application's registry of forms; the forms themselves pass data as values
// (the wizard hands its test to the caller, the print dialog reads a report source) and never
// reach another form's data through these pointers.

class TMain;
class TDownloadWizard;
class TAbout;
class TPrint;

extern TMain* Main;
extern TDownloadWizard* DownloadWizard;
extern TAbout* About;
extern TPrint* Print;

// Creates the four forms in start-up order (Main first, then DownloadWizard, About, Print) and
// sets the globals; the dialogs are children of the main window, so they centre on it. Each
// dialog class is constructed as T(QWidget* parent). Any forms made earlier are destroyed first.
void CreateForms();
// Destroys the forms in reverse order and clears the globals (program end, tests).
void DestroyForms();
