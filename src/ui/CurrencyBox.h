#pragma once
// A text box for a cost or price: shows the typed number while it has the focus and the amount formatted as
// "$#,##0.00;($#,##0.00)" while it does not. rawText() is what was typed.

#include <QLineEdit>

class CurrencyBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyBox(QWidget* parent = nullptr);

    QString rawText() const { return raw_; }
    void setRawText(const QString& text);
    static QString formatted(const QString& raw);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void display(const QString& text);
    QString raw_;
    bool showing_ = false;
};
