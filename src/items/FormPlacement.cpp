/*
 * Fixes a form's size at its current size or size hint when asked, then moves its MDI window to
 * the top left.
 */
#include "FormPlacement.h"

#include <QMdiSubWindow>
#include <QWidget>

void placeAtTopLeft(QWidget* form, bool fixedSize)
{
    if (fixedSize)
        form->setFixedSize(form->size().expandedTo(form->sizeHint()));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        sub->move(0, 0);
        if (fixedSize)
            sub->adjustSize();
    }
}
