#pragma once
// A text box that receives the focus selects its whole text, so typing replaces it.

class QLineEdit;

void selectAllOnFocus(QLineEdit* edit);
