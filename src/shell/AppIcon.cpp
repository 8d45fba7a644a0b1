/*
 * Paints the picture with QPainter into a transparent pixmap, drawing in a fixed 48-unit space
 * that is scaled to the size asked for. The sheet is painted first, so the roll painted after it
 * overlaps the sheet's top. applicationIcon paints four sizes into one QIcon.
 */
#include "AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap applicationPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are in 48 x 48 units; at size 16 the scale is 1/3, so the point (42,
    // 30) lands at (14, 10).
    p.scale(size / 48.0, size / 48.0);

    // The cloth unrolled from the roll: a sheet running down to the right.
    QPainterPath sheet;
    sheet.moveTo(14, 30);
    sheet.lineTo(42, 30);
    sheet.lineTo(46, 44);
    sheet.lineTo(18, 44);
    sheet.closeSubpath();
    QLinearGradient sheetShade(0, 30, 0, 44);
    sheetShade.setColorAt(0, QColor(0x4a, 0x7f, 0xc1));
    sheetShade.setColorAt(1, QColor(0x7f, 0xa9, 0xdd));
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x6b), 1.2));
    p.setBrush(sheetShade);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // The stripes start at x = 20, 26, 32 and 38, and each runs 3.5 units right over its length,
    // leaning as the sheet's sides do.
    for (int x = 20; x <= 40; x += 6)
        p.drawLine(QPointF(x, 31), QPointF(x + 3.5, 43));

    // The roll: a cylinder lying across, its near end showing the wound layers.
    QLinearGradient body(0, 8, 0, 34);
    body.setColorAt(0, QColor(0x9c, 0xc2, 0xf0));
    body.setColorAt(0.45, QColor(0x3d, 0x73, 0xb8));
    body.setColorAt(1, QColor(0x1f, 0x3f, 0x6b));
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x6b), 1.2));
    p.setBrush(body);
    p.drawRect(QRectF(12, 8, 30, 26));
    p.setBrush(QColor(0x2c, 0x57, 0x90));
    // The far end is drawn before the near end, so the near ellipse (x 4 to 20) covers the left
    // end of the body rectangle.
    p.drawEllipse(QRectF(36, 8, 12, 26));
    p.setBrush(QColor(0x5b, 0x8d, 0xcf));
    p.drawEllipse(QRectF(4, 8, 16, 26));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd8, 0xe6, 0xf7), 1));
    // The rings have no fill and show only as outlines; the brush is set again for the solid core
    // after them.
    p.drawEllipse(QRectF(7, 12, 10, 18));
    p.drawEllipse(QRectF(9.5, 16, 5, 10));
    p.setBrush(QColor(0x1f, 0x3f, 0x6b));
    p.drawEllipse(QRectF(11, 19, 2, 4));
    return pixmap;
}

QIcon applicationIcon()
{
    QIcon icon;
    // Each size is painted on its own rather than scaled down from one pixmap.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(applicationPicture(size));
    return icon;
}
