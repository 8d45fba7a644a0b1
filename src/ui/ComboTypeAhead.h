#pragma once
// Type-ahead for combo boxes: keys typed within the delay of one another in the same combo box build a
// prefix, and the first entry that begins with it (without regard to case) is selected exactly as a mouse
// choice would select it (the combo's activated signal runs). A pause of at least the delay, or a key in
// another combo box, starts a new prefix. The combo box never sees the key itself.

#include <QObject>

class QComboBox;

class ComboTypeAhead : public QObject {
    Q_OBJECT
public:
    // Installs the type-ahead on a combo box (and on its line edit when it is editable).
    static void install(QComboBox* combo);
    // Seconds within which keys extend the prefix (the company setting).
    static void setDelay(double seconds);
    static double delay();
    // Handles one typed character for the combo; returns true when the key was consumed.
    static bool handleKey(QComboBox* combo, const QString& text);
    // Forgets the prefix (tests).
    static void reset();
    // The clock, replaceable by tests: milliseconds since an arbitrary start.
    static void setClock(qint64 (*clock)());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
