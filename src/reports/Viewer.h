#pragma once
// The report viewer window ("Report Viewer"): the one preview window of the workstation, a child of the main
// window holding only the viewer control `CRViewer`, which fills it. A report shown while it is open
// replaces the report it showed; closing it releases the report.

#include <QWidget>

#include <memory>

class ReportView;

namespace report {
class Report;
}

class Viewer : public QWidget {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);

    // Opens the window (the open one when there is one) and shows the report in it.
    static Viewer* showReport(std::shared_ptr<report::Report> report);

    void setReport(std::shared_ptr<const report::Report> report);
    std::shared_ptr<const report::Report> report() const;
    ReportView* view() const { return CRViewer; }

    QSize sizeHint() const override;

private:
    void buildControls();

    ReportView* CRViewer;
};
