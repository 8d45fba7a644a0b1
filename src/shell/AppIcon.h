#pragma once
// The program's picture, drawn rather than stored: a roll of cloth. The main window uses it as its icon
// and the About box shows it.

#include <QIcon>
#include <QPixmap>

// The picture at size x size pixels.
QPixmap applicationPicture(int size);
// The icon of the main window (48 x 48, with smaller sizes for title bars and task lists).
QIcon applicationIcon();
