#pragma once
// The frame of a navigator (a search window): a "Search Criteria" box of filters, Find / Clear / Exit, and
// read-only result grids, the upper one holding what the search found and the lower one (where there is one)
// the lines of the upper grid's current row. A navigator derives from it and keeps its own filters, columns,
// queries and buttons; frmOrderReqNavigator is the shortest whole example.
//
// Controls take the focus in the order they are made, so a navigator calls the makers below where each
// control belongs in its tab order.

#include <QPageLayout>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class Grid;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

class NavigatorFrame : public QWidget {
    Q_OBJECT
public:
    // Exit: closes the window as its close box does.
    void btnExit_Click();
    // The upper grid's selected rows in grid order, and its current row (-1 for none); none of either when the
    // navigator shows its results in grids of its own.
    std::vector<int> selectedRows() const;
    int currentRow() const;

protected:
    // `width` is the width the form registry opens the window at (top left, nine tenths of the main window's
    // height; 0 opens it as any other window, at the size it asks); `openFlag`, where given, is true from here
    // until the window closes.
    NavigatorFrame(QWidget* parent, const QString& title, int width, bool* openFlag = nullptr);
    ~NavigatorFrame() override;
    void closeEvent(QCloseEvent* event) override;

    // The "Search Criteria" box; its filters go into searchFields(), with caption() labels and sideBySide()
    // pairs.
    QGroupBox* searchBox(const char* name = "Frame1");
    QGridLayout* searchFields() const { return fields_; }
    QLabel* caption(const QString& text) const;
    // Two boxes sharing one cell of the filters, `between` (a "to" between two dates) in the middle.
    QWidget* sideBySide(QWidget* first, QWidget* second, QWidget* between = nullptr) const;

    // Find (drawn as the default button when `isDefault`), Clear and Exit.
    QPushButton* findButton(QWidget* parent, bool isDefault = true);
    QPushButton* clearButton(QWidget* parent);
    QPushButton* exitButton(QWidget* parent);

    // A read-only grid; the first one made is the upper grid, the second the lower.
    Grid* resultGrid(QWidget* parent, const char* name);
    // A group box filled by such a grid; the lower box's title here is the one emptyLines() gives back.
    QGroupBox* resultBox(const char* name, const QString& title, const char* gridName, Grid** grid);

    // Lays the window out top to bottom: `search`, the row of `buttons` (none where they sit in the search
    // box), then the result boxes (or grids made on the window itself): two share the height in a splitter
    // (Split) or evenly (Stacked).
    enum class Results { Split, Stacked };
    void layOut(QWidget* search, QLayout* buttons, Results results = Results::Split);

    // Find and Return in each of `boxes` run `find`; Clear runs `clear`; Exit closes; the upper grid's current
    // row goes to `showLines` (where given), except while filling_ is set. A button the frame did not make is
    // the navigator's own to connect.
    void wire(const std::function<void()>& find, std::initializer_list<QLineEdit*> boxes,
              const std::function<void()>& clear, const std::function<void(int)>& showLines);

    // Replaces a grid's headings and rows, every column centred, with filling_ set meanwhile.
    void fillGrid(Grid* grid, const QStringList& headings, std::vector<QStringList> rows);
    // Empties the lower grid (rows and headings) and gives its box its first title back; emptyGrids() the
    // upper one too.
    void emptyLines();
    void emptyGrids();
    // Prints a grid as shown after the print dialog; the title heads the first page, margins in twips.
    void printGrid(Grid* grid, const QString& title, QPageLayout::Orientation orientation, int margin);

    bool filling_ = false; // set while the grids refill, so that the row moves a refill makes show no lines

private:
    bool* openFlag_;
    QGroupBox* search_ = nullptr;
    QGridLayout* fields_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* exit_ = nullptr;
    Grid* upper_ = nullptr;
    Grid* lower_ = nullptr;
    QList<QWidget*> results_; // the result boxes and grids, top to bottom
    QGroupBox* lowerBox_ = nullptr;
    QString lowerTitle_;
};
