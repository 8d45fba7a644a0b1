#pragma once
// File > Setup: the company's identity, document footers, copy counts, type-ahead delay and picture folder.

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
struct CompanyValues;

class frmCompanyInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmCompanyInfo(QWidget* parent = nullptr);

    void LoadCompany();
    void btnSave_Click();
    void btnExit_Click();

    static inline const QString kRequired = QStringLiteral("Name and State Required.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    CompanyValues values() const;
    // The leave check of a number box; false (and the message shown) when it fails.
    bool checkNumberBox(QLineEdit* box);

    QHash<QString, QLineEdit*> boxes_;
    QComboBox* cmbState;
    QPushButton* btnSave;
    QPushButton* btnExit;
    bool checking_ = false;
};
