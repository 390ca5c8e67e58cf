// The main window's way into the Compare window: "Compare Tests…" in the graph's popup menu
// and in the Analysis panel, and tarvix --compare.
#include "forms/CompareForm.h"
#include "forms/MainForm.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <algorithm>

void TMain::SetUpCompare() {
    pmGraph_CompareTests = new QAction(tr("Compare Tests\u2026"), this);
    pmGraph_CompareTests->setObjectName(QStringLiteral("pmGraph_CompareTests"));
    pmGraph->addAction(pmGraph_CompareTests);
    connect(pmGraph_CompareTests, &QAction::triggered, this, &TMain::CompareTestsClick);
}

TCompareForm& TMain::OpenCompareWindow(const QStringList& filesOrFolders) {
    if (!CompareForm) {
        // A window of its own that goes when the main window goes.
        CompareForm = new TCompareForm(this);
        CompareForm->setAttribute(Qt::WA_DeleteOnClose);
        if (!CompareForm->OpensWhereLastClosed())
            CentreOnWindow(*CompareForm);
        CompareForm->Follow(Shown);
    }
    CompareForm->show();
    CompareForm->raise();
    CompareForm->activateWindow();
    if (!filesOrFolders.isEmpty())
        CompareForm->AddPaths(filesOrFolders);
    return *CompareForm;
}

void TMain::CompareTestsClick() {
    TCompareForm& form = OpenCompareWindow();
    const TTarvixData& shown = Shown.Record();
    if (!shown.HasTest)
        return;
    // A saved test is read from its file, with the details beside it; a test not saved yet
    // is compared as it is on display.
    const QString path = shown.FileName.isEmpty() ? QString() : QFileInfo(shown.FileName).absoluteFilePath();
    const QString listedAs = path.isEmpty() ? tr("Untitled") : path;
    for (int i = 0; i < form.TestCount(); ++i)
        if (form.Test(i).Path == listedAs)
            return;
    if (shown.Saved && !path.isEmpty() && QFileInfo::exists(path)) {
        form.AddPaths({path});
        return;
    }
    const std::optional<analysis::TProfile>& profile = Shown.Profile();
    analysis::TCompareTest test =
        analysis::MakeCompareTest(shown, listedAs, Shown.Settings(), profile ? &*profile : nullptr);
    if (!Shown.Details().Empty())
        test.Details = Shown.Details();
    form.AddTest(std::move(test));
}

void TMain::CentreOnWindow(QWidget& window) const {
    // Over the main window, whole on its screen where the screen has room. A window not shown
    // yet has no frame: it will get one like this window's.
    const QSize frame = frameGeometry().size() - size();
    QRect placed(QPoint(), window.size() + frame);
    placed.moveCenter(frameGeometry().center());
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        placed.setSize(placed.size().boundedTo(free.size()));
        placed.moveLeft(std::clamp(placed.left(), free.left(), free.right() + 1 - placed.width()));
        placed.moveTop(std::clamp(placed.top(), free.top(), free.bottom() + 1 - placed.height()));
    }
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
}

TCompareForm* TMain::CompareWindow() const {
    return CompareForm;
}
