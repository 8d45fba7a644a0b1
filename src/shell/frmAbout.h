#pragma once
// Help > About: the program's title and version, and a way to start the system's information tool.

#include <QWidget>

class QLabel;
class QPushButton;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts the system information tool, or says that there is none.
    void StartSysInfo();
    // The system information tool of this platform found on the search path, or empty.
    static QString findSysInfoTool();

    static inline const QString kCaption = QStringLiteral("About Screen");
    static inline const QString kTitle = QStringLiteral("Inventory Management Software");
    static inline const QString kVersion = QStringLiteral("Version 21.43 - 8/3/16");
    static inline const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void wireSignals();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};
