#pragma once
// The item side's windows open at the top left corner of the main window's area.

class QWidget;

// Moves the form's window to the top left of the main window's area; a fixed form keeps the size it opened
// with (the windows with a fixed border).
void placeAtTopLeft(QWidget* form, bool fixedSize = false);
