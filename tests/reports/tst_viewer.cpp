// The viewer window: page navigation, zoom to the page's width on open, print and save as PDF.

#include "Forms.h"
#include "LayoutParts.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportTestSupport.h"
#include "ReportView.h"
#include "ScriptedPrompter.h"
#include "Viewer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include "TestDb.h"

#include <QtTest>

#include <memory>

using namespace report;

namespace {

// A numbered list long enough for three pages.
std::shared_ptr<Report> threePages()
{
    // The layout has a page header titled "Numbers" with one 100-wide column heading, a detail 13
    // high holding field N 12 high, and a page footer. The tests below expect it to paginate to
    // three pages.
    Layout l;
    l.name = QStringLiteral("crptNumbers");
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Numbers"), {{QStringLiteral("Number"), 0, 100}}));
    l.sections.push_back(section(SectionKind::Detail, 13, {field(QStringLiteral("N"), {0, 0, 100, 12})}));
    l.sections.push_back(parts::pageFooter(l));
    RowSet rows({QStringLiteral("N")});
    // The rows hold the numbers 1 to 110, one per detail row.
    for (int i = 1; i <= 110; ++i)
        rows.addRow({i});
    auto r = std::make_shared<Report>(l);
    r->setData(rows);
    return r;
}

} // namespace

class ViewerTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh viewer, not one left open by the test before.
    void init() { forms::closeAll(); }
    void cleanup() { forms::closeAll(); }
    void opensAtPageOneZoomedToPageWidth();
    void pageNavigation();
    void zoomChoices();
    void printAndSave();
};

void ViewerTest::opensAtPageOneZoomedToPageWidth()
{
    Viewer* v = Viewer::showReport(threePages());
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("Report Viewer"));
    ReportView* view = v->view();
    QCOMPARE(view->objectName(), QStringLiteral("CRViewer"));
    QCOMPARE(view->pageCount(), 3);
    QCOMPARE(view->currentPage(), 0);
    // A report opens fitted to the page's width.
    QCOMPARE(view->fit(), ReportView::Fit::PageWidth);
    // The page fills the width of the window, less the grey margin.
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    // This is 612 points converted to pixels at the view's logical DPI, then scaled by the zoom.
    // At 96 dpi and zoom 1.0 it is 612 × 96 / 72 = 816 pixels.
    const double pagePixels = 612 * view->logicalDpiX() / 72.0 * view->zoom();
    // The page may be up to 60 pixels narrower than the viewport, which leaves room for the grey
    // margin, but never wider.
    QVERIFY2(pagePixels <= scroll->viewport()->width() && pagePixels > scroll->viewport()->width() - 60,
             qPrintable(QStringLiteral("%1 in %2").arg(pagePixels).arg(scroll->viewport()->width())));
    // Resizing keeps the page at the window's width.
    const double before = view->zoom();
    v->window()->resize(v->window()->width() + 200, v->window()->height());
    // QTRY_VERIFY waits, because the resize reaches the view through events and the zoom is
    // recomputed after it.
    QTRY_VERIFY(view->zoom() > before);
}

void ViewerTest::pageNavigation()
{
    Viewer* v = Viewer::showReport(threePages());
    ReportView* view = v->view();
    auto* next = view->findChild<QToolButton*>(QStringLiteral("btnNextPage"));
    auto* prev = view->findChild<QToolButton*>(QStringLiteral("btnPreviousPage"));
    auto* last = view->findChild<QToolButton*>(QStringLiteral("btnLastPage"));
    auto* first = view->findChild<QToolButton*>(QStringLiteral("btnFirstPage"));
    auto* page = view->findChild<QLineEdit*>(QStringLiteral("txtPage"));
    auto* count = view->findChild<QLabel*>(QStringLiteral("lblPageCount"));
    // The page box shows the 1-based page number, while currentPage is 0-based.
    QCOMPARE(page->text(), QStringLiteral("1"));
    QCOMPARE(count->text(), QStringLiteral("of 3"));
    // On the first page only the forward buttons are enabled.
    QVERIFY(!prev->isEnabled() && !first->isEnabled() && next->isEnabled());
    next->click();
    QCOMPARE(view->currentPage(), 1);
    QCOMPARE(page->text(), QStringLiteral("2"));
    last->click();
    QCOMPARE(view->currentPage(), 2);
    QVERIFY(!next->isEnabled() && !last->isEnabled() && prev->isEnabled());
    prev->click();
    QCOMPARE(view->currentPage(), 1);
    first->click();
    QCOMPARE(view->currentPage(), 0);
    // A page number typed and Enter; a number beyond the last page shows the last.
    page->setText(QStringLiteral("3"));
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(view->currentPage(), 2);
    page->setText(QStringLiteral("99"));
    // 99 is beyond the last page, so the view shows the last page, index 2.
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(view->currentPage(), 2);
    // Keyboard on the page: Home and End.
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    // The keys go to the scroll area that shows the page.
    QTest::keyClick(scroll, Qt::Key_Home);
    QCOMPARE(view->currentPage(), 0);
    QTest::keyClick(scroll, Qt::Key_End);
    QCOMPARE(view->currentPage(), 2);
}

void ViewerTest::zoomChoices()
{
    Viewer* v = Viewer::showReport(threePages());
    ReportView* view = v->view();
    auto* zoom = view->findChild<QComboBox*>(QStringLiteral("cmbZoom"));
    QCOMPARE(zoom->currentText(), QStringLiteral("Page Width"));
    const int i = zoom->findText(QStringLiteral("200%"));
    QVERIFY(i >= 0);
    // In Qt, setCurrentIndex does not emit activated, which comes only from user interaction, so
    // the signal is emitted by hand.
    zoom->setCurrentIndex(i);
    emit zoom->activated(i);
    QCOMPARE(view->fit(), ReportView::Fit::None);
    // Picking a percentage drops the fit mode and sets the zoom to exactly that scale.
    QCOMPARE(view->zoom(), 2.0);
    emit zoom->activated(zoom->findText(QStringLiteral("Whole Page")));
    QCOMPARE(view->fit(), ReportView::Fit::WholePage);
    // The whole page must fit in the window, so its zoom is below the 200% set before.
    QVERIFY(view->zoom() < 2.0);
}

void ViewerTest::printAndSave()
{
    RecordingPrinter printer;
    ScriptedPrompter p;
    Viewer* v = Viewer::showReport(threePages());
    ReportView* view = v->view();
    view->findChild<QToolButton*>(QStringLiteral("btnPrint"))->click();
    // Clicking Print records one call, the print dialog, for this report.
    QCOMPARE(printer.calls, QStringList{QStringLiteral("dialog")});
    QCOMPARE(printer.lastReport, QStringLiteral("crptNumbers"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Numbers.pdf"));
    QVERIFY(view->savePdf(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF".
    QVERIFY(f.read(5).startsWith("%PDF"));
    if (havePdfToText())
        QVERIFY(pdfText(path, 3, 3).contains(QStringLiteral("Page 3 of 3")));

    // A place that cannot be written: a plain message, no busy pointer left.
    QVERIFY(!view->savePdf(dir.filePath(QStringLiteral("no/such/folder/Numbers.pdf"))));
    // Saving into a folder that does not exist returns false and shows one error message.
    QCOMPARE(p.lastTitle(), kErrorTitle);
    QVERIFY(p.lastText().contains(QStringLiteral("could not be written")));
    QVERIFY(!QApplication::overrideCursor());
}

INVDESK_TEST(ViewerTest)

#include "tst_viewer.moc"
