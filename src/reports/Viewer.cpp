/*
 * Builds the report viewer as one ReportView filling a margin-free layout, with focus passed on to
 * it. showReport registers the form under "Viewer" on first use, opens it through forms, and hands
 * it the report. When the window sits in an MDI sub-window, showReport restores it from minimized
 * and makes it active, then gives it focus. setReport and report pass straight through to the
 * view.
 */
#include "Viewer.h"

#include "Forms.h"
#include "Report.h"
#include "ReportView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

Viewer::Viewer(QWidget* parent) : QWidget(parent)
{
    buildControls();
}

void Viewer::buildControls()
{
    setWindowTitle(QStringLiteral("Report Viewer"));
    CRViewer = new ReportView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer);
    setFocusProxy(CRViewer);
}

QSize Viewer::sizeHint() const
{
    // The window's first size: 11205 by 10245 twips.
    return QSize(747, 683);
}

Viewer* Viewer::showReport(std::shared_ptr<report::Report> report)
{
    if (!forms::isRegistered(QStringLiteral("Viewer")))
        forms::registerForm(QStringLiteral("Viewer"), [] { return new Viewer; });
    auto* viewer = forms::open<Viewer>();
    // With no window to open, no report is shown and null is returned.
    if (!viewer)
        return nullptr;
    viewer->setReport(std::move(report));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(viewer->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    }
    viewer->setFocus();
    return viewer;
}

void Viewer::setReport(std::shared_ptr<const report::Report> report)
{
    CRViewer->setReport(std::move(report));
}

std::shared_ptr<const report::Report> Viewer::report() const
{
    return CRViewer->report();
}
