/*
 * Shows a report one page at a time: a toolbar (page navigation, a page-number box, zoom, print,
 * save as PDF) sits above a scroll area that holds one ReportPage. The view keeps the report, the
 * current page, the zoom and a fit mode. Every change goes through refresh(), which hands these to
 * the page widget and brings the toolbar's enabled states and zoom choice into line. In a fit
 * mode, resizing the view or the scroll area's viewport recomputes the zoom. ReportPage renders
 * its page once into a cached image and repaints from that image until show() is called again.
 * Page keys reach the view through an event filter on the scroll area.
 */
#include "ReportView.h"

#include "BusyCursor.h"
#include "Prompter.h"
#include "Report.h"
#include "ReportFrame.h"
#include "DocumentPrinting.h"
#include "ReportPrinting.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Grey space around the page, in screen pixels.
constexpr int kGap = 12;

// The order matters: indexes 0 and 1 are the two fit modes, both in cmbZoom_Changed and in
// refresh; every later entry is a percentage that is read back by dropping its trailing '%'.
const char* const kZoomTexts[] = {"Page Width", "Whole Page", "50%", "75%", "100%", "125%", "150%", "200%", "300%"};
} // namespace

// One page of the report drawn at the view's zoom, on a grey desk.
class ReportPage : public QWidget {
public:
    explicit ReportPage(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("pageArea"));
        setAutoFillBackground(false);
    }

    // Clears the cached image so the next paint renders the page again. Because the scroll area is
    // not widget-resizable, the widget has to resize itself to its size hint here.
    void show(std::shared_ptr<const report::Report> report, int page, double zoom)
    {
        report_ = std::move(report);
        page_ = page;
        zoom_ = zoom;
        image_ = QImage();
        resize(sizeHint());
        updateGeometry();
        update();
    }

    // The page's size on screen, in pixels.
    QSize pageSize() const
    {
        if (!report_)
            return {};
        const QSizeF pt = report_->pageSize();
        // Screen pixels per point at this zoom. For example, at 96 dpi and zoom 1 this is 1.333,
        // so a 595 pt wide page comes out 793 px wide.
        const double k = logicalDpiX() / 72.0 * zoom_;
        return QSize(static_cast<int>(std::lround(pt.width() * k)), static_cast<int>(std::lround(pt.height() * k)));
    }

    QSize sizeHint() const override
    {
        const QSize p = pageSize();
        // Before a report is set, or when the page size is empty, it falls back to a 100×100
        // placeholder; otherwise it adds a gap on every side.
        return p.isEmpty() ? QSize(100, 100) : p + QSize(2 * kGap, 2 * kGap);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (!report_ || report_->pageCount() == 0)
            return;
        const QSize p = pageSize();
        // Centred horizontally, but never closer than kGap to the left edge when the widget is
        // narrower than the page plus gaps.
        const int x = std::max(kGap, (width() - p.width()) / 2);
        const QRect pageRect(x, kGap, p.width(), p.height());
        // The shadow is drawn before the page so that the page covers all of it except the 3 px
        // offset.
        painter.fillRect(pageRect.translated(3, 3), QColor(0x50, 0x50, 0x50));
        const qreal ratio = devicePixelRatioF();
        // The image is rendered once per show(), and scroll repaints reuse it. It is sized in
        // device pixels, and its resolution is logicalDpi×zoom×ratio. That makes the page, at 72
        // points per inch, exactly fill the image: at 96 dpi, zoom 1 and ratio 2 this is 192 dpi,
        // about 7559 dots per metre. The device pixel ratio is set last, so drawImage draws the
        // image at its logical size.
        if (image_.isNull()) {
            image_ = QImage((QSizeF(p) * ratio).toSize(), QImage::Format_RGB32);
            const int dpm = static_cast<int>(std::lround(logicalDpiX() * zoom_ * ratio / 0.0254));
            image_.setDotsPerMeterX(dpm);
            image_.setDotsPerMeterY(dpm);
            image_.fill(Qt::white);
            QPainter ip(&image_);
            ip.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            report_->paintPage(ip, page_);
            image_.setDevicePixelRatio(ratio);
        }
        painter.drawImage(pageRect.topLeft(), image_);
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.drawRect(pageRect.adjusted(0, 0, -1, -1));
    }

private:
    std::shared_ptr<const report::Report> report_;
    int page_ = 0;
    double zoom_ = 1.0;
    QImage image_;
};

// The controls must exist before wireSignals connects them. refresh() then disables navigation,
// printing and the page box, because there is no report yet.
ReportView::ReportView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRViewer"));
    buildControls();
    wireSignals();
    refresh();
}

ReportView::~ReportView() = default;

void ReportView::buildControls()
{
    // Only the print and save buttons get a text beside their icon. Tab-only focus keeps a mouse
    // click from taking focus away from the scroll area, which handles the page keys.
    auto tool = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip, const QString& text = {}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(icon));
        if (!text.isEmpty()) {
            b->setText(text);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    btnFirstPage = tool("btnFirstPage", QStyle::SP_MediaSkipBackward, QStringLiteral("First Page (Home)"));
    btnPreviousPage = tool("btnPreviousPage", QStyle::SP_MediaSeekBackward, QStringLiteral("Previous Page (Page Up)"));
    txtPage = new QLineEdit(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setAlignment(Qt::AlignRight);
    txtPage->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 10);
    // The upper limit only bounds typing; showPage clamps the number to the real page count.
    txtPage->setValidator(new QIntValidator(1, 999999, txtPage));
    txtPage->setToolTip(QStringLiteral("Page shown; type a page number and press Enter"));
    txtPage->setAccessibleName(QStringLiteral("Page"));
    lblPageCount = new QLabel(this);
    lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
    btnNextPage = tool("btnNextPage", QStyle::SP_MediaSeekForward, QStringLiteral("Next Page (Page Down)"));
    btnLastPage = tool("btnLastPage", QStyle::SP_MediaSkipForward, QStringLiteral("Last Page (End)"));
    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    for (const char* z : kZoomTexts)
        cmbZoom->addItem(QString::fromLatin1(z));
    cmbZoom->setToolTip(QStringLiteral("Zoom"));
    cmbZoom->setAccessibleName(QStringLiteral("Zoom"));
    btnPrint = tool("btnPrint", QStyle::SP_DialogApplyButton, QStringLiteral("Print (Ctrl+P)"),
                    QStringLiteral("&Print..."));
    // The theme's print icon is used when the theme has one; otherwise the standard pixmap icon
    // set above stays.
    btnPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), btnPrint->icon()));
    btnSavePdf = tool("btnSavePdf", QStyle::SP_DialogSaveButton, QStringLiteral("Save as PDF (Ctrl+S)"),
                      QStringLiteral("&Save as PDF..."));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(2);
    bar->addWidget(btnFirstPage);
    bar->addWidget(btnPreviousPage);
    bar->addSpacing(4);
    bar->addWidget(txtPage);
    bar->addWidget(lblPageCount);
    bar->addSpacing(4);
    bar->addWidget(btnNextPage);
    bar->addWidget(btnLastPage);
    bar->addSpacing(16);
    bar->addWidget(cmbZoom);
    bar->addSpacing(16);
    bar->addWidget(btnPrint);
    bar->addWidget(btnSavePdf);
    bar->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFrameShape(QFrame::NoFrame);
    QPalette desk = scroll_->palette();
    desk.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    scroll_->setPalette(desk);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    pageWidget_ = new ReportPage(scroll_);
    scroll_->setWidget(pageWidget_);
    // The page widget keeps the size show() gives it, and the scroll area's alignment centres it
    // when it is smaller than the viewport.
    scroll_->setWidgetResizable(false);
    // The viewport is filtered for Resize events, and the scroll area itself for key presses.
    scroll_->viewport()->installEventFilter(this);
    scroll_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    setTabOrder(btnFirstPage, btnPreviousPage);
    setTabOrder(btnPreviousPage, txtPage);
    setTabOrder(txtPage, btnNextPage);
    setTabOrder(btnNextPage, btnLastPage);
    setTabOrder(btnLastPage, cmbZoom);
    setTabOrder(cmbZoom, btnPrint);
    setTabOrder(btnPrint, btnSavePdf);
    setTabOrder(btnSavePdf, scroll_);
    // Giving the view focus puts it on the scroll area, where PageUp, PageDown, Home and End are
    // handled.
    setFocusProxy(scroll_);
}

void ReportView::wireSignals()
{
    connect(btnFirstPage, &QToolButton::clicked, this, [this] { btnFirstPage_Click(); });
    connect(btnPreviousPage, &QToolButton::clicked, this, [this] { btnPreviousPage_Click(); });
    connect(btnNextPage, &QToolButton::clicked, this, [this] { btnNextPage_Click(); });
    connect(btnLastPage, &QToolButton::clicked, this, [this] { btnLastPage_Click(); });
    connect(btnPrint, &QToolButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnSavePdf, &QToolButton::clicked, this, [this] { btnSavePdf_Click(); });
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { txtPage_Return(); });
    // activated fires only when the user makes a choice, so refresh()'s own setCurrentIndex calls
    // do not re-enter cmbZoom_Changed.
    connect(cmbZoom, &QComboBox::activated, this, [this](int i) { cmbZoom_Changed(i); });

    auto shortcut = [this](const QKeySequence& keys, std::function<void()> fn) {
        auto* s = new QShortcut(keys, this);
        // These shortcuts work only while focus is inside this view. Ctrl+Home and Ctrl+End also
        // work from the page box or the zoom box, where plain Home and End edit text.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(fn));
    };
    shortcut(QKeySequence::Print, [this] { btnPrint_Click(); });
    shortcut(QKeySequence::Save, [this] { btnSavePdf_Click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { btnFirstPage_Click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { btnLastPage_Click(); });
}

int ReportView::pageCount() const
{
    return report_ ? report_->pageCount() : 0;
}

void ReportView::setReport(std::shared_ptr<const report::Report> report)
{
    report_ = std::move(report);
    page_ = 0;
    setFit(Fit::PageWidth);
}

void ReportView::showPage(int page)
{
    // Out-of-range input is clamped: with 5 pages, typing 9 gives 8, which becomes 4; with no
    // pages the page is 0. The scroll bar is reset so that the new page shows from its top.
    page_ = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    refresh();
    scroll_->verticalScrollBar()->setValue(0);
}

void ReportView::setZoom(double factor)
{
    fit_ = Fit::None;
    // Leaving fit mode stops later resizes from changing the zoom. The range is the same one
    // applyFit uses.
    zoom_ = std::clamp(factor, 0.1, 8.0);
    refresh();
}

void ReportView::setFit(Fit fit)
{
    fit_ = fit;
    applyFit();
    refresh();
}

void ReportView::applyFit()
{
    // With no fit mode, zoom_ keeps the value that setZoom gave it.
    if (!report_ || fit_ == Fit::None)
        return;
    const QSizeF pt = report_->pageSize();
    const double perPt = logicalDpiX() / 72.0;
    const QSize area = scroll_->viewport()->size();
    // Page width leaves room for the vertical scroll bar, which a page that fits its width usually needs.
    const double bar = scroll_->verticalScrollBar()->sizeHint().width();
    // When the bar is hidden, its width is taken off in advance; when it is shown, the viewport
    // already excludes it. Example: a viewport 800 px wide, a hidden 16 px bar and a 595 pt page
    // at 96 dpi give (800−24−16)/793.3 ≈ 0.958.
    const double byWidth = (area.width() - 2 * kGap - (scroll_->verticalScrollBar()->isVisible() ? 0 : bar))
                           / (pt.width() * perPt);
    const double byHeight = (area.height() - 2 * kGap) / (pt.height() * perPt);
    // Whole page takes the smaller of the two factors so that both the width and the height fit.
    zoom_ = std::clamp(fit_ == Fit::PageWidth ? byWidth : std::min(byWidth, byHeight), 0.1, 8.0);
}

void ReportView::refresh()
{
    const int n = pageCount();
    pageWidget_->show(report_, page_, zoom_);
    // The page box is left empty when there are no pages.
    txtPage->setText(n ? QString::number(page_ + 1) : QString());
    lblPageCount->setText(QStringLiteral("of %1").arg(n));
    btnFirstPage->setEnabled(page_ > 0);
    btnPreviousPage->setEnabled(page_ > 0);
    btnNextPage->setEnabled(page_ + 1 < n);
    btnLastPage->setEnabled(page_ + 1 < n);
    btnPrint->setEnabled(n > 0);
    btnSavePdf->setEnabled(n > 0);
    txtPage->setEnabled(n > 0);
    // The fit modes select the first two entries. Any other zoom is shown as a rounded percentage,
    // and one not in the list, such as "110%" from setZoom(1.1), is appended and stays in the list
    // from then on.
    const int index = fit_ == Fit::PageWidth   ? 0
                      : fit_ == Fit::WholePage ? 1
                                               : -1;
    if (index >= 0) {
        cmbZoom->setCurrentIndex(index);
    } else {
        const QString text = QStringLiteral("%1%").arg(std::lround(zoom_ * 100));
        int i = cmbZoom->findText(text);
        if (i < 0) {
            cmbZoom->addItem(text);
            i = cmbZoom->count() - 1;
        }
        cmbZoom->setCurrentIndex(i);
    }
}

void ReportView::cmbZoom_Changed(int index)
{
    if (index == 0)
        setFit(Fit::PageWidth);
    else if (index == 1)
        setFit(Fit::WholePage);
    else
        setZoom(cmbZoom->itemText(index).chopped(1).toDouble() / 100.0);
}

void ReportView::txtPage_Return()
{
    // Empty or unparsable text gives 0, so -1 is passed, which showPage clamps to the first page.
    showPage(txtPage->text().toInt() - 1);
}

void ReportView::btnPrint_Click()
{
    if (!report_)
        return;
    // Print errors and report errors are both reported to the user with different titles and are
    // not propagated.
    try {
        report::printService().printWithDialog(*report_, this);
    } catch (const report::PrintError& e) {
        prompter().tell(e.message(), printing::kPrintErrorTitle, Prompter::Icon::Warning);
    } catch (const report::ReportError& e) {
        prompter().tell(e.message(), report::kErrorTitle, Prompter::Icon::Warning);
    }
}

void ReportView::btnSavePdf_Click()
{
    if (!report_)
        return;
    QString name = report_->displayName();
    // A slash in the display name would turn the suggested file name into a folder path. The
    // suggestion starts in the user's documents folder.
    name.replace('/', '-');
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Report as PDF"),
                                                QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The check ignores case, so "a.PDF" is kept as it is and "a" becomes "a.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    savePdf(path);
}

// Returns whether the file was written: false with no report, or after telling the user about a
// ReportError.
bool ReportView::savePdf(const QString& path)
{
    if (!report_)
        return false;
    try {
        // The busy pointer lasts only while the PDF is being written.
        BusyCursor busy;
        report_->writePdf(path);
        return true;
    } catch (const report::ReportError& e) {
        // The busy pointer is gone by now (it lived in the try block).
        prompter().tell(e.message(), report::kErrorTitle, Prompter::Icon::Warning);
        return false;
    }
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // show() is called directly instead of refresh(): the new zoom reaches the page and drops the
    // cached image, while the toolbar still shows the fit entry.
    if (fit_ != Fit::None) {
        applyFit();
        pageWidget_->show(report_, page_, zoom_);
    }
}

bool ReportView::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport changes width when the vertical scroll bar appears or disappears even though
    // the view keeps its size, so the fit is recomputed here as well.
    if (event->type() == QEvent::Resize && watched == scroll_->viewport() && fit_ != Fit::None) {
        applyFit();
        pageWidget_->show(report_, page_, zoom_);
    }
    if (event->type() == QEvent::KeyPress && watched == scroll_) {
        auto* key = static_cast<QKeyEvent*>(event);
        QScrollBar* v = scroll_->verticalScrollBar();
        switch (key->key()) {
        // The key is always consumed, even at the bottom of the last page, so the scroll area
        // never handles it itself.
        case Qt::Key_PageDown:
            // Down the page first, then on to the next one.
            if (v->value() < v->maximum())
                v->setValue(v->value() + v->pageStep());
            else if (page_ + 1 < pageCount())
                btnNextPage_Click();
            return true;
        case Qt::Key_PageUp:
            // At the top of a page this goes to the previous page and sets its scroll bar to the
            // maximum, for reading backwards.
            if (v->value() > v->minimum()) {
                v->setValue(v->value() - v->pageStep());
            } else if (page_ > 0) {
                btnPreviousPage_Click();
                v->setValue(v->maximum());
            }
            return true;
        // On the scroll area, Home and End change page instead of scrolling to the top or bottom.
        case Qt::Key_Home:
            btnFirstPage_Click();
            return true;
        case Qt::Key_End:
            btnLastPage_Click();
            return true;
        default:
            break;
        }
    }
    // All other events, and keys on other widgets, go on to the base class.
    return QWidget::eventFilter(watched, event);
}
