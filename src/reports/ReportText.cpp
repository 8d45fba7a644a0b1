#include "ReportText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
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

// One face of the typeface, with its design metrics in ems and the glyphs looked up so far (those of the
// Latin-1 characters in a table, the others in a hash).
class Face {
public:
    struct Glyph {
        quint32 glyph = 0;     // 0: the face has none for the character
        double advance = 0;    // ems
    };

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

    // Calls `use(glyph)` for the glyph of every character of the text, in order; false (after calling it for
    // some) when the face lacks a character of it. A tab counts as a blank.
    template <typename Use>
    bool forEachGlyph(QStringView text, Use&& use)
    {
        if (!valid_)
            return false;
        const QChar* chars = text.data();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = chars[i].unicode();
            if (c < 0x100) {
                if (c == '\t')
                    c = ' ';
                if (!latinKnown_[c]) {
                    latin_[c] = lookUp(c);
                    latinKnown_[c] = true;
                }
                const Glyph& g = latin_[c];
                if (g.glyph == 0)
                    return false;
                use(g);
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < n && chars[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
                ++i;
            }
            auto it = others_.constFind(c);
            if (it == others_.constEnd())
                it = others_.insert(c, lookUp(c));
            if (it->glyph == 0)
                return false;
            use(*it);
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
    Glyph lookUp(char32_t c) const
    {
        quint32 g = 0;
        int count = 1;
        if (QChar::requiresSurrogates(c)) {
            const QChar pair[2] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
            design_.glyphIndexesForChars(pair, 2, &g, &count);
        } else {
            const QChar one(static_cast<char16_t>(c));
            design_.glyphIndexesForChars(&one, 1, &g, &count);
        }
        QPointF adv;
        if (g != 0)
            design_.advancesForGlyphIndexes(&g, &adv, 1, QRawFont::UseDesignMetrics);
        return {g, adv.x() / em_};
    }

    QRawFont design_;
    bool valid_ = false;
    double em_ = 1;
    double ascent_ = 0.8;
    double spacing_ = 1.2;
    Glyph latin_[0x100];
    bool latinKnown_[0x100] = {};
    QHash<char32_t, Glyph> others_;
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

// The fallback's measure of a text, in points.
double fallbackWidth(QStringView t, const Style& style)
{
    return fallbackMetrics(style).horizontalAdvance(t.toString()) / 10.0;
}

} // namespace

double width(QStringView t, const Style& style)
{
    if (t.isEmpty())
        return 0;
    double w = 0;
    if (!face(style).forEachGlyph(t, [&w](const Face::Glyph& g) { w += g.advance; }))
        return fallbackWidth(t, style);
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

QString elided(QStringView t, const Style& style, double w)
{
    if (width(t, style) <= w)
        return t.toString();
    const double ellipsis = width(QStringView(&kEllipsis, 1), style);
    // Cut at the last character that leaves room for the ellipsis.
    qsizetype cut = 0;
    double used = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype len = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const double a = width(t.mid(i, len), style);
        if (used + a + ellipsis > w)
            break;
        used += a;
        i += len - 1;
        cut = i + 1;
    }
    while (cut > 0 && t[cut - 1] == ' ')
        --cut;
    QString out;
    out.reserve(cut + 1);
    out.append(t.first(cut));
    out.append(kEllipsis);
    return out;
}

int wrap(QStringView t, const Style& style, double w, QString& out)
{
    out.clear();
    out.reserve(t.size() + 8);
    const double space = width(u" ", style);
    int count = 0;
    qsizetype lineStart = 0;
    double lineWidth = 0;
    // Every line ends in a line break here; the last one is taken off at the end.
    auto endLine = [&] {
        out.append(u'\n');
        ++count;
        lineStart = out.size();
        lineWidth = 0;
    };
    for (QStringView paragraph : t.tokenize(u'\n')) {
        for (QStringView word : paragraph.tokenize(u' ')) {
            double ww = width(word, style);
            const bool lineEmpty = out.size() == lineStart;
            if (!lineEmpty && lineWidth + space + ww <= w) {
                out.append(u' ');
                out.append(word);
                lineWidth += space + ww;
                continue;
            }
            if (!lineEmpty)
                endLine();
            // A word wider than the whole line is broken where it must be.
            while (ww > w && word.size() > 1) {
                qsizetype n = 1;
                while (n < word.size() && width(word.first(n + 1), style) <= w)
                    ++n;
                out.append(word.first(n));
                endLine();
                word = word.mid(n);
                ww = width(word, style);
            }
            out.append(word);
            lineWidth = ww;
        }
        endLine();
    }
    out.chop(1);
    return count;
}

TextPainter::TextPainter(QPainter& painter)
    : painter_(painter),
      unitsPerPixel_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf ? 64 : 1)
{
}

void TextPainter::drawLine(QPointF baseline, QStringView t, const Style& style, double perPoint)
{
    if (t.isEmpty())
        return;
    Face& f = face(style);
    const double px = style.size * perPoint;
    const int size64 = static_cast<int>(std::lround(px * 64));
    auto run = std::find_if(runs_.begin(), runs_.end(),
                            [&](const Run& r) { return r.face == &f && r.size == size64; });
    if (run == runs_.end()) {
        run = runs_.insert(runs_.end(), Run{&f, size64, f.sized(px * unitsPerPixel_), {}, {}});
        run->glyphs.reserve(1024);
        run->positions.reserve(1024);
    }
    // A character gives at most one glyph.
    const size_t start = run->glyphs.size();
    run->glyphs.resize(start + static_cast<size_t>(t.size()));
    run->positions.resize(start + static_cast<size_t>(t.size()));
    quint32* glyphs = run->glyphs.data() + start;
    QPointF* positions = run->positions.data() + start;
    size_t count = 0;
    double x = 0;
    const bool drawn = f.forEachGlyph(t, [&](const Face::Glyph& g) {
        glyphs[count] = g.glyph;
        QPointF p(baseline.x() + x, baseline.y());
        if (unitsPerPixel_ != 1) {
            // Cut to 1/64 pixel as the toolkit does (towards zero): the place the glyph would have had.
            p = QPointF(std::trunc(p.x() * unitsPerPixel_), std::trunc(p.y() * unitsPerPixel_));
        }
        positions[count] = p;
        ++count;
        x += g.advance * px;
    });
    if (!drawn) {
        // The glyphs found so far are taken back: the fallback draws the whole line.
        run->glyphs.resize(start);
        run->positions.resize(start);
        painter_.setPen(Qt::black);
        painter_.setFont(fontFor(style));
        painter_.drawText(baseline, t.toString());
        return;
    }
    run->glyphs.resize(start + count);
    run->positions.resize(start + count);
    pending_ = true;
}

void TextPainter::flush()
{
    if (!pending_)
        return;
    pending_ = false;
    painter_.save();
    painter_.setPen(Qt::black);
    if (unitsPerPixel_ != 1)
        painter_.scale(1.0 / unitsPerPixel_, 1.0 / unitsPerPixel_);
    for (Run& r : runs_) {
        if (r.glyphs.empty())
            continue;
        {
            QGlyphRun run;
            run.setRawFont(r.font);
            run.setRawData(r.glyphs.data(), r.positions.data(), static_cast<int>(r.glyphs.size()));
            painter_.drawGlyphRun(QPointF(0, 0), run);
        }
        r.glyphs.clear();
        r.positions.clear();
    }
    painter_.restore();
}

} // namespace report::typeset
