#pragma once
// Text as the reports set it: one typeface in four faces, measured with the font's design metrics (so a page
// breaks the same way on screen, on paper and in a PDF file), wrapped and cut to width by the report itself,
// and drawn as runs of glyphs. Internal to the report engine.

#include "ReportLayout.h"

#include <QString>
#include <QStringList>

class QPainter;

namespace report::typeset {

// Points.
double width(const QString& text, const Style& style);
double ascent(const Style& style);
double lineSpacing(const Style& style);

// The text cut to the width, ending in "…" when it was cut.
QString elided(const QString& text, const Style& style, double width);
// The text broken into lines no wider than the width: at its own line breaks, then between words, and inside
// a word only when the word alone is wider.
QStringList wrapped(const QString& text, const Style& style, double width);

// Draws one line with its baseline at `baseline` (device pixels); `perPoint` is device pixels per point.
void drawLine(QPainter& painter, QPointF baseline, const QString& text, const Style& style, double perPoint);

} // namespace report::typeset
