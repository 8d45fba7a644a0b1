#pragma once
// Text as the reports set it: one typeface in four faces, measured with the font's design metrics (so a page
// breaks the same way on screen, on paper and in a PDF file), wrapped and cut to width by the report itself,
// and drawn as runs of glyphs. Internal to the report engine.

#include "ReportLayout.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class QPainter;

namespace report::typeset {

// Points.
double width(QStringView text, const Style& style);
inline double width(const QString& text, const Style& style) { return width(QStringView(text), style); }
double ascent(const Style& style);
double lineSpacing(const Style& style);

// The text cut to the width, ending in "…" when it was cut.
QString elided(QStringView text, const Style& style, double width);
// The text broken into lines no wider than the width: at its own line breaks, then between words, and inside
// a word only when the word alone is wider.
QStringList wrapped(QStringView text, const Style& style, double width);

// Draws lines of text on a painter, each as one run of glyphs. Text the typeface cannot draw itself goes
// through the toolkit's font fallback.
class TextPainter {
public:
    explicit TextPainter(QPainter& painter) : painter_(painter) {}

    // One line with its baseline at `baseline` (device pixels); `perPoint` is device pixels per point.
    void drawLine(QPointF baseline, QStringView text, const Style& style, double perPoint);

private:
    QPainter& painter_;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
};

} // namespace report::typeset
