#include "ReportText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <map>
#include <vector>

namespace report::typeset {

namespace {

// The reports' typeface: a sans-serif face that every workstation has and that PDF files embed.
const QString kFamily = QStringLiteral("DejaVu Sans");
const QChar kEllipsis(0x2026);

QFont fontFor(const Style& s)
{
    QFont f(kFamily);
    f.setPointSizeF(s.size);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// One face of the typeface, with its design metrics in ems and the glyphs looked up so far.
class Face {
public:
    explicit Face(const Style& s)
    {
        QFont f = fontFor(s);
        f.setPixelSize(64);
        design_ = QRawFont::fromFont(f);
        valid_ = design_.isValid();
        if (!valid_)
            return;
        em_ = design_.unitsPerEm();
        design_.setPixelSize(em_);
        ascent_ = design_.ascent() / em_;
        spacing_ = (design_.ascent() + design_.descent() + design_.leading()) / em_;
    }

    bool valid() const { return valid_; }
    double ascent() const { return ascent_; }
    double spacing() const { return spacing_; }

    // Glyphs and advances (ems) of a text; false when the face lacks a character of it.
    bool glyphs(const QString& text, std::vector<quint32>& glyphs, std::vector<double>& advances)
    {
        glyphs.clear();
        advances.clear();
        if (!valid_)
            return false;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = text[i].unicode();
            int units = 1;
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                units = 2;
            }
            if (c == '\t')
                c = ' ';
            auto it = cache_.find(c);
            if (it == cache_.end()) {
                quint32 g = 0;
                int count = 1;
                const QChar one(c == ' ' ? QChar(' ') : text[i]);
                if (units == 2)
                    design_.glyphIndexesForChars(text.constData() + i, 2, &g, &count);
                else
                    design_.glyphIndexesForChars(&one, 1, &g, &count);
                QPointF adv;
                if (g != 0)
                    design_.advancesForGlyphIndexes(&g, &adv, 1, QRawFont::UseDesignMetrics);
                it = cache_.insert(c, {g, adv.x() / em_});
            }
            if (it->glyph == 0)
                return false;
            glyphs.push_back(it->glyph);
            advances.push_back(it->advance);
            i += units - 1;
        }
        return true;
    }

    // The face at a pixel size, for drawing.
    const QRawFont& sized(double pixelSize)
    {
        const int key = static_cast<int>(std::lround(pixelSize * 64));
        auto it = sized_.find(key);
        if (it == sized_.end()) {
            if (sized_.size() > 64)
                sized_.clear();
            QRawFont r = design_;
            r.setPixelSize(pixelSize);
            it = sized_.emplace(key, r).first;
        }
        return it->second;
    }

private:
    struct Glyph {
        quint32 glyph;
        double advance;
    };
    QRawFont design_;
    bool valid_ = false;
    double em_ = 1;
    double ascent_ = 0.8;
    double spacing_ = 1.2;
    QHash<char32_t, Glyph> cache_;
    std::map<int, QRawFont> sized_;
};

Face& face(const Style& s)
{
    // Kept for the whole run (never destroyed after the application's fonts are gone).
    static Face* faces[4] = {};
    const int i = (s.bold ? 2 : 0) + (s.italic ? 1 : 0);
    if (!faces[i])
        faces[i] = new Face(s);
    return *faces[i];
}

// Text the face cannot draw itself (characters from other scripts) goes through the toolkit's own font
// fallback, measured at a fine resolution.
const QFontMetricsF& fallbackMetrics(const Style& s)
{
    // Kept for the whole run (never destroyed after the application's fonts are gone).
    static auto* cache = new std::map<std::tuple<int, bool, bool>, QFontMetricsF>;
    static const QImage* device = [] {
        auto* i = new QImage(1, 1, QImage::Format_RGB32);
        i->setDotsPerMeterX(28346);  // 720 dpi
        i->setDotsPerMeterY(28346);
        return i;
    }();
    const auto key = std::make_tuple(static_cast<int>(std::lround(s.size * 100)), s.bold, s.italic);
    auto it = cache->find(key);
    if (it == cache->end())
        it = cache->emplace(key, QFontMetricsF(fontFor(s), device)).first;
    return it->second;
}

thread_local std::vector<quint32> t_glyphs;
thread_local std::vector<double> t_advances;

} // namespace

double width(const QString& t, const Style& style)
{
    if (t.isEmpty())
        return 0;
    Face& f = face(style);
    if (!f.glyphs(t, t_glyphs, t_advances))
        return fallbackMetrics(style).horizontalAdvance(t) / 10.0;
    double w = 0;
    for (double a : t_advances)
        w += a;
    return w * style.size;
}

double ascent(const Style& style)
{
    Face& f = face(style);
    return f.valid() ? f.ascent() * style.size : fallbackMetrics(style).ascent() / 10.0;
}

double lineSpacing(const Style& style)
{
    Face& f = face(style);
    return f.valid() ? f.spacing() * style.size : fallbackMetrics(style).lineSpacing() / 10.0;
}

QString elided(const QString& t, const Style& style, double w)
{
    if (width(t, style) <= w)
        return t;
    const double ellipsis = width(QString(kEllipsis), style);
    // Cut at the last character that leaves room for the ellipsis.
    QString cut;
    double used = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype len = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const double a = width(t.mid(i, len), style);
        if (used + a + ellipsis > w)
            break;
        used += a;
        cut += t.mid(i, len);
        i += len - 1;
    }
    while (cut.endsWith(' '))
        cut.chop(1);
    return cut + kEllipsis;
}

QStringList wrapped(const QString& t, const Style& style, double w)
{
    QStringList lines;
    const double space = width(QStringLiteral(" "), style);
    for (const QString& paragraph : t.split('\n')) {
        QString line;
        double lineWidth = 0;
        const QStringList words = paragraph.split(' ');
        for (QString word : words) {
            double ww = width(word, style);
            if (!line.isEmpty() && lineWidth + space + ww <= w) {
                line += ' ' + word;
                lineWidth += space + ww;
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            // A word wider than the whole line is broken where it must be.
            while (ww > w && word.size() > 1) {
                qsizetype n = 1;
                while (n < word.size() && width(word.left(n + 1), style) <= w)
                    ++n;
                lines << word.left(n);
                word = word.mid(n);
                ww = width(word, style);
            }
            line = word;
            lineWidth = ww;
        }
        lines << line;
    }
    return lines;
}

void drawLine(QPainter& painter, QPointF baseline, const QString& t, const Style& style, double perPoint)
{
    if (t.isEmpty())
        return;
    Face& f = face(style);
    if (!f.glyphs(t, t_glyphs, t_advances)) {
        QFont font = fontFor(style);
        painter.setFont(font);
        painter.drawText(baseline, t);
        return;
    }
    const double px = style.size * perPoint;
    QVector<QPointF> positions;
    positions.reserve(static_cast<qsizetype>(t_advances.size()));
    double x = 0;
    for (double a : t_advances) {
        positions.append(QPointF(x, 0));
        x += a * px;
    }
    QGlyphRun run;
    run.setRawFont(f.sized(px));
    run.setGlyphIndexes(QVector<quint32>(t_glyphs.begin(), t_glyphs.end()));
    run.setPositions(positions);
    painter.drawGlyphRun(baseline, run);
}

} // namespace report::typeset
