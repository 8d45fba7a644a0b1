#pragma once
// Text as the reports set it: one typeface in four faces, measured with the font's design metrics (so a page
// breaks the same way on screen, on paper and in a PDF file), wrapped and cut to width by the report itself,
// and drawn as runs of glyphs. Internal to the report engine.

#include "ReportLayout.h"

#include <QRawFont>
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
// a word only when the word alone is wider. The lines go into `lines`, one line break between two; returns
// how many lines there are (at least one).
int wrap(QStringView text, const Style& style, double width, QString& lines);

// Draws lines of text on a painter. The glyphs of one face at one size are gathered and go to the painter
// together, as one run, when the drawing is flushed (at the latest when the TextPainter goes): every run
// costs the PDF writer as much as several glyphs (it saves and restores its state and starts a text object
// for each), and a page holds hundreds of lines. Text the typeface cannot draw itself is drawn at once,
// through the toolkit's font fallback.
//
// On a PDF device the glyphs are placed in 1/64 pixels under a 1/64 scale. The toolkit keeps glyph
// positions to 1/64 pixel anyway, so every glyph lands where it would have; but the writer then spells
// each glyph's step as a whole number ("3461") instead of nine digits with a decimal point
// ("54.0781250"), which leaves a quarter less page content to format and compress.
class TextPainter {
public:
    explicit TextPainter(QPainter& painter);
    ~TextPainter() { flush(); }
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // One line with its baseline at `baseline` (device pixels); `perPoint` is device pixels per point.
    void drawLine(QPointF baseline, QStringView text, const Style& style, double perPoint);
    // Draws what was gathered.
    void flush();

private:
    struct Run {
        const void* face;
        int size;  // pixel size in 1/64 pixels
        QRawFont font;  // at the pixel size times unitsPerPixel_
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };
    QPainter& painter_;
    const int unitsPerPixel_;  // how finely glyph positions are given: 64 on a PDF device, else 1
    std::vector<Run> runs_;
    bool pending_ = false;
};

} // namespace report::typeset
