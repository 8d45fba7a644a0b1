/*
 * Refuses an apostrophe typed into a combo box's text by warning, then dropping the text's last
 * character.
 */
#include "ApostropheRefusal.h"

#include "Prompter.h"

#include <QComboBox>

bool refuseApostrophe(QComboBox* box, const QString& message)
{
    const QString text = box->currentText();
    if (!text.contains('\''))
        return false;
    prompter().tell(message, kInvalidInputTitle);
    box->setEditText(text.left(text.size() - 1));
    return true;
}
