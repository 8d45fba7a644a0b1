/*
 * Shows the program's picture, title, version and a fixed five-line author block, and offers a way
 * out and a way to the system's information tool. The constructor builds the controls, connects
 * the two buttons and only then fills the title and version labels, which start empty. OK, Escape,
 * and Enter when no button has the focus all close the form through forms::close. System Info
 * looks on the search path for the tools of this platform in a set order, starts the first one
 * found as a separate process, and tells the user when none is found or none starts.
 */
#include "frmAbout.h"

#include "AppIcon.h"
#include "Forms.h"
#include "MessageBoxPrompter.h"
#include "Prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The system information tools looked for, the first one found being started.
QStringList sysInfoTools()
{
#ifdef Q_OS_WIN
    // On Windows only this one tool is tried.
    return {QStringLiteral("msinfo32")};
#else
    // Tried in this order; the first one found on the search path is the one started, even if a
    // later one is also installed.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
#endif
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    // The buttons must exist before wireSignals connects them and before the focus and texts below
    // are set, so these two calls come first.
    buildControls();
    wireSignals();
    setProperty("fixedBorder", true);
    cmdOK->setFocus();
    // The labels were created empty in buildControls; their texts come from the class constants
    // here.
    setWindowTitle(kCaption);
    lblTitle->setText(kTitle);
    lblVersion->setText(kVersion);
}

void frmAbout::buildControls()
{
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto* image = label("Image1", QString());
    image->setPixmap(applicationPicture(64));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = label("lblTitle", QString());
    QFont titleFont = lblTitle->font();
    // Scales the label's own font by 1.4, so a 9-point default becomes 12.6 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = label("lblVersion", QString());
    auto* description = label("lblDescription", QStringLiteral("Designed and Written By:"));

    // The author block: the team that keeps the program, named without any person.
    const QString authorBlock[] = {
        QStringLiteral("The Inventory Management Software Team"),
        QStringLiteral("Sales orders, shipping, purchasing"),
        QStringLiteral("and roll inventory for the warehouse"),
        QStringLiteral("Support: your system administrator"),
        QStringLiteral("Built with Qt %1").arg(QString::fromLatin1(QT_VERSION_STR)),
    };
    auto* authors = new QVBoxLayout;
    authors->setSpacing(1);
    authors->setContentsMargins(12, 0, 0, 0);
    // The five names built here are Label1 to Label5, one per line of authorBlock, whose five
    // entries bound the loop.
    for (int i = 0; i < 5; ++i)
        authors->addWidget(label(QStringLiteral("Label%1").arg(i + 1).toLatin1().constData(), authorBlock[i]));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(10);
    text->addWidget(description);
    text->addLayout(authors);
    text->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(image);
    layout->addSpacing(8);
    layout->addLayout(text, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab moves from OK to System Info, matching the order the buttons are stacked in.
    setTabOrder(cmdOK, cmdSysInfo);
}

void frmAbout::wireSignals()
{
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}


void frmAbout::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, else OK.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else
            cmdOK_Click();
        return;
    case Qt::Key_Escape:
        cmdOK_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmAbout::cmdOK_Click()
{
    // Leaves the closing to the form registry rather than calling close() directly.
    forms::close(this);
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

QString frmAbout::findSysInfoTool()
{
    // Returns the full path of the first tool found; a tool that is not found gives an empty path
    // and the next one is tried.
    for (const QString& tool : sysInfoTools())
        if (const QString path = QStandardPaths::findExecutable(tool); !path.isEmpty())
            return path;
    return {};
}

void frmAbout::StartSysInfo()
{
    const QString tool = findSysInfoTool();
    // Both a tool that was not found and one that failed to start lead to the same message below.
    if (!tool.isEmpty() && QProcess::startDetached(tool, {}))
        return;
    // Titled with the application title, not with this form's caption.
    prompter().tell(kUnavailable, applicationTitle(), Prompter::Icon::None);
}
