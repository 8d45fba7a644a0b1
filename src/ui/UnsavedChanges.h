#pragma once
// Entry windows that know when they hold changes not yet saved, and ask before anything replaces or closes
// them: opening another document into the window, a copy or conversion handed over from a browser, the close
// box, Exit, Log Off and the end of the program.
//
// A form watches itself once, telling how to ask and how to save:
//     unsaved::watch(this, [this] { return kSaveChanges.arg(number); }, [this] { return saveHere(); });
// and marks what it shows as stored whenever it has loaded, started afresh or saved a document:
//     unsaved::markClean(this);
// What the form holds is read from its named controls (texts, choices, dates, boxes, lists and grids), so a
// change typed and typed back counts as none; a money box counts by its amount, an empty one as 0, so that
// an amount the program writes into a box the user only passed (0 for an empty freight box, a line's
// extension) is no change. Before replacing its document the form calls
//     if (!unsaved::settle(this)) return;        // the user chose Cancel, or the save was refused
// and its closeEvent starts with
//     if (!unsaved::mayClose(this, event)) return;
// The question is Yes / No / Cancel: Yes saves (the window stays open with the saved document), No gives the
// changes up, Cancel keeps the window and everything in it as it was.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace unsaved {

void watch(QWidget* form, std::function<QString()> question, std::function<bool()> save);
// For a form that keeps one named record and whose save handler marks it clean when it saved: the question
// names the record by kind ("Save changes to customer Acme?", "Save the new customer?" while it has no name).
void watchRecord(QWidget* form, const QString& kind, std::function<QString()> name, std::function<void()> save);
// For a form that keeps its own account of what changed: `changed` says whether it holds changes.
void watch(QWidget* form, std::function<QString()> question, std::function<bool()> save,
           std::function<bool()> changed);
// Whether the form watches itself.
bool watched(const QWidget* form);
// What the form shows now is what is stored (or a fresh, empty document).
void markClean(QWidget* form);
// Whether the form holds changes since it was last marked clean (and not given up by a No).
bool isDirty(const QWidget* form);
// Asks the form's question when it holds changes; true when it may be replaced or closed now.
bool settle(QWidget* form);
// Settles every form in turn (Log Off, the end of the program). Cancel on any stops at once and false is
// returned: the changes given up with No on the others count as held again.
bool settleAll(const QList<QWidget*>& forms);
// A control whose content is not part of the document (a search box, a filter).
void ignore(QWidget* control);

} // namespace unsaved
