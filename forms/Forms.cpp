// The four forms' global pointers, and their creation in start-up order. Each form is created
// only when its class is part of the build, so the program links while a form is still missing.
#include "Forms.h"
#include "MainForm.h"

#if __has_include("DownloadWizardForm.h")
#include "DownloadWizardForm.h"
#define TARVIX_HAS_WIZARD 1
#endif
#if __has_include("AboutForm.h")
#include "AboutForm.h"
#define TARVIX_HAS_ABOUT 1
#endif
#if __has_include("PrintForm.h")
#include "PrintForm.h"
#define TARVIX_HAS_PRINT 1
#endif

#include <memory>

TMain* Main = nullptr;
TDownloadWizard* DownloadWizard = nullptr;
TAbout* About = nullptr;
TPrint* Print = nullptr;

namespace {
// The forms' owners; the globals only point at them.
std::unique_ptr<TMain> MainOwner;
#ifdef TARVIX_HAS_WIZARD
std::unique_ptr<TDownloadWizard> WizardOwner;
#endif
#ifdef TARVIX_HAS_ABOUT
std::unique_ptr<TAbout> AboutOwner;
#endif
#ifdef TARVIX_HAS_PRINT
std::unique_ptr<TPrint> PrintOwner;
#endif
} // namespace

void CreateForms() {
    DestroyForms();
    MainOwner = std::make_unique<TMain>();
    Main = MainOwner.get();
#ifdef TARVIX_HAS_WIZARD
    WizardOwner = std::make_unique<TDownloadWizard>(Main);
    DownloadWizard = WizardOwner.get();
#endif
#ifdef TARVIX_HAS_ABOUT
    AboutOwner = std::make_unique<TAbout>(Main);
    About = AboutOwner.get();
#endif
#ifdef TARVIX_HAS_PRINT
    PrintOwner = std::make_unique<TPrint>(Main);
    Print = PrintOwner.get();
#endif
}

void DestroyForms() {
    // Dialogs first: they are children of the main window and may still point at it.
#ifdef TARVIX_HAS_PRINT
    Print = nullptr;
    PrintOwner.reset();
#endif
#ifdef TARVIX_HAS_ABOUT
    About = nullptr;
    AboutOwner.reset();
#endif
#ifdef TARVIX_HAS_WIZARD
    DownloadWizard = nullptr;
    WizardOwner.reset();
#endif
    Main = nullptr;
    MainOwner.reset();
}
