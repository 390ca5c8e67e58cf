// The four forms' global pointers, and their creation in start-up order.
#include "forms/Forms.h"
#include "forms/MainForm.h"

#include "forms/AboutForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/PrintForm.h"

#include <memory>

TMain* Main = nullptr;
TDownloadWizard* DownloadWizard = nullptr;
TAbout* About = nullptr;
TPrint* Print = nullptr;

namespace {
// The forms' owners; the globals only point at them.
std::unique_ptr<TMain> MainOwner;
std::unique_ptr<TDownloadWizard> WizardOwner;
std::unique_ptr<TAbout> AboutOwner;
std::unique_ptr<TPrint> PrintOwner;
} // namespace

void CreateForms() {
    DestroyForms();
    MainOwner = std::make_unique<TMain>();
    Main = MainOwner.get();
    WizardOwner = std::make_unique<TDownloadWizard>(Main);
    DownloadWizard = WizardOwner.get();
    AboutOwner = std::make_unique<TAbout>(Main);
    About = AboutOwner.get();
    PrintOwner = std::make_unique<TPrint>(Main);
    Print = PrintOwner.get();
    // The print dialog's standing source: what the main window shows, also when the dialog
    // is driven on its own rather than through the main window's Print.
    Print->SetReportSource([main = Main] { return main->MakeReportSource(); });
}

void DestroyForms() {
    // Dialogs first: they are children of the main window and may still point at it.
    Print = nullptr;
    PrintOwner.reset();
    About = nullptr;
    AboutOwner.reset();
    DownloadWizard = nullptr;
    WizardOwner.reset();
    Main = nullptr;
    MainOwner.reset();
}
