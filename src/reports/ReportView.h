#pragma once
// The report viewer control: one report's pages, one at a time, with page navigation, zoom, print and save
// as PDF. It opens a report at page one, zoomed to the page's width.

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace report {
class Report;
}

class ReportPage;

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // Shows a report in place of the one shown before (nullptr shows nothing).
    void setReport(std::shared_ptr<const report::Report> report);
    std::shared_ptr<const report::Report> report() const { return report_; }

    int currentPage() const { return page_; } // 0-based
    int pageCount() const;
    void showPage(int page);                 // clamped to the report's pages

    enum class Fit { PageWidth, WholePage, None };
    // Zoom: a factor of the page's real size (1.0 = 100 %), or fitted to the window.
    void setZoom(double factor);
    void setFit(Fit fit);
    Fit fit() const { return fit_; }
    double zoom() const { return zoom_; }

    // Save as PDF to a path; false (and the message shown) when it cannot be written.
    bool savePdf(const QString& path);

    // Toolbar handlers.
    void btnFirstPage_Click() { showPage(0); }
    void btnPreviousPage_Click() { showPage(page_ - 1); }
    void btnNextPage_Click() { showPage(page_ + 1); }
    void btnLastPage_Click() { showPage(pageCount() - 1); }
    void btnPrint_Click();
    void btnSavePdf_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void applyFit();
    void refresh();
    void cmbZoom_Changed(int index);
    void txtPage_Return();

    std::shared_ptr<const report::Report> report_;
    int page_ = 0;
    double zoom_ = 1.0;
    Fit fit_ = Fit::PageWidth;

    QToolButton* btnFirstPage;
    QToolButton* btnPreviousPage;
    QLineEdit* txtPage;
    QLabel* lblPageCount;
    QToolButton* btnNextPage;
    QToolButton* btnLastPage;
    QComboBox* cmbZoom;
    QToolButton* btnPrint;
    QToolButton* btnSavePdf;
    QScrollArea* scroll_;
    ReportPage* pageWidget_;
};
