#pragma once
// The window under test and the dialogs it owns, as the window tests reach them: one main
// window made by CreateForms (the dialogs made with it, as a user's first clicks would) and
// destroyed by DestroyForms. The program itself has no such pointers: it makes one window,
// which owns its dialogs.

#include "forms/AboutForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "forms/PrintForm.h"

#include <memory>

inline TMain* Main = nullptr;
inline TDownloadWizard* DownloadWizard = nullptr;
inline TAbout* About = nullptr;
inline TPrint* Print = nullptr;

inline std::unique_ptr<TMain>& TestWindowOwner() {
    static std::unique_ptr<TMain> owner;
    return owner;
}

// Destroys the window (and its dialogs) and clears the pointers.
inline void DestroyForms() {
    Print = nullptr;
    About = nullptr;
    DownloadWizard = nullptr;
    Main = nullptr;
    TestWindowOwner().reset();
}

// A fresh main window with its dialogs; any window made earlier is destroyed first.
inline void CreateForms() {
    DestroyForms();
    TestWindowOwner() = std::make_unique<TMain>();
    Main = TestWindowOwner().get();
    DownloadWizard = &Main->DownloadWizard();
    About = &Main->AboutBox();
    Print = &Main->PrintDialog();
}
