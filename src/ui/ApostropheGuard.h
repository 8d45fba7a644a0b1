#pragma once
// Keeps the apostrophe out of a name box while it is typed. Names go into other records by their text, so
// the boxes that hold them refuse an apostrophe at once: whenever the user's typing or pasting leaves one in
// the text, the user is told (titled "Invalid Input") and the text loses its last character; this repeats,
// one message per character taken away, until no apostrophe is left. A pasted "O'Brien" thus loses "Brien"
// and then the apostrophe itself, six messages in all. Text the program puts into the box (a stored value
// being shown) is left as it is.
//
// The form listens to the guard's textChanged instead of the box's own: it comes once per change, with the
// text the box ends up holding.

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

class ApostropheGuard : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Invalid Input");

    // Guards a text box, or the text of an editable combo box (typed or picked from its list).
    static ApostropheGuard* install(QLineEdit* edit, const QString& message);
    static ApostropheGuard* install(QComboBox* combo, const QString& message);

    // The text with its last characters taken away until no apostrophe is left; *removed counts them.
    static QString withoutApostrophe(const QString& text, int* removed = nullptr);

signals:
    void textChanged(const QString& text);

private:
    ApostropheGuard(QLineEdit* edit, const QString& message);
    void refuse(const QString& edited);
    void pass(const QString& text);

    QLineEdit* edit_;
    QString message_;
};
