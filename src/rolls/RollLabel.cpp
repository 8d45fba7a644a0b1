/*
 * Turns one roll's RollSN row into ZPL label text and sends it to the label printer. printLabel
 * reads the typed number with rollNumberOf, loads the row with readLabelData, formats it with
 * labelText and hands the bytes to SendRawToPrinter. The two Layout constants hold only the fixed
 * parts of the label: field origins, fonts, boxes and rules. labelText places the roll's own
 * values after them, and every typed value goes through field so that its command characters are
 * escaped.
 */
#include "RollLabel.h"

#include "Db.h"
#include "Helpers.h"
#include "LabelPrinter.h"
#include "NumberReading.h"
#include "Prompter.h"
#include "RollsText.h"
#include "Values.h"

namespace rolls {

namespace {

// An item name longer than this is printed on two lines: the first 20 characters, then all of the
// rest on the second line.
constexpr int kNameLineLength = 20;

// A field's data: "^FD" + value, or "^FH^FD" + the value with '^', '~' and the escape character '_' as hex
// escapes when the value holds a command character.
QString field(const QString& value)
{
    // A value with neither character goes out as it is, even if it holds '_', because '_' only
    // acts as an escape after "^FH".
    if (!value.contains(QLatin1Char('^')) && !value.contains(QLatin1Char('~')))
        return QStringLiteral("^FD") + value;
    QString escaped;
    // Each escaped character grows by two, so 8 spare characters cover four escapes before the
    // string has to grow again.
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        // For example, "A^B_C" becomes "^FH^FDA_5EB_5FC"; '_' must be escaped too, or the printer
        // would read "_5E" typed by a user as a caret.
        if (c == QLatin1Char('^'))
            escaped += QStringLiteral("_5E");
        else if (c == QLatin1Char('~'))
            escaped += QStringLiteral("_7E");
        else if (c == QLatin1Char('_'))
            escaped += QStringLiteral("_5F");
        else
            escaped += c;
    }
    return QStringLiteral("^FH^FD") + escaped;
}

// Yards as stored, in plain text (no grouping, no trailing zeros).
QString yardsText(const QVariant& yards)
{
    return db::numberText(yards);
}

// Yards rounded to cents, a tie to the even digit, in plain text.
QString roundedYardsText(const QVariant& yards)
{
    return db::numberText(Money::fromVariant(yards).rounded(2).toString(2));
}

QString labelDate(const RollLabelData& r)
{
    // The received date is used when there is one, and the printed date only otherwise. When both
    // are invalid the date field is printed empty.
    const QDateTime& d = r.receivedDate.isValid() ? r.receivedDate : r.printedDate;
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Each string is an origin and font prefix that is completed with field data and "^FS", or a whole
// box or rule. rulesBeforeYards sets whether the caption and yards rules come before or after the
// yards field: true for kSmall, false for kLarge.
struct Layout {
    QString box;
    QString nameFirst, nameSecond, nameSingle;
    QString nameRule, caption;
    QString yardsLeft, yardsRight;
    QString captionRule, yardsRule;
    bool rulesBeforeYards;
    QString po, line, date, barRule, barcode, serial;
};

const Layout kLarge{
    QStringLiteral("^FO010,010^GB790,590,3,,1^FS"),
    QStringLiteral("^FO020,040^A0N,75,75"), QStringLiteral("^FO020,120^A0N,75,75"),
    QStringLiteral("^FO020,080^A0N,75,75"),
    QStringLiteral("^FO010,190^GB790,1,3,,0^FS"), QStringLiteral("^FO110,200^A0N,40,40^FDYards^FS"),
    QStringLiteral("^FO040,280^A0N,100,100"), QStringLiteral("^FO100,280^A0N,100,100"),
    QStringLiteral("^FO010,240^GB300,1,3,,0^FS"), QStringLiteral("^FO310,190^GB1,210,3,,0^FS"),
    false,
    QStringLiteral("^FO340,220^A0N,60,60"), QStringLiteral("^FO660,220^A0N,60,60"),
    QStringLiteral("^FO590,340^A0N,40,40"), QStringLiteral("^FO010,400^GB790,1,3,,0^FS"),
    QStringLiteral("^FO120,420^BY3,3.0,50^B3N,N,130,N,N"), QStringLiteral("^FO310,565^A0N,30,30"),
};

const Layout kSmall{
    QStringLiteral("^FO200,100^GB400,400,3,,1^FS"),
    QStringLiteral("^FO210,120^A0N,35,35"), QStringLiteral("^FO210,160^A0N,35,35"),
    QStringLiteral("^FO210,140^A0N,35,35"),
    QStringLiteral("^FO200,200^GB400,1,3,,0^FS"), QStringLiteral("^FO250,210^A0N,20,20^FDYards^FS"),
    QStringLiteral("^FO210,250^A0N,50,50"), QStringLiteral("^FO250,250^A0N,50,50"),
    QStringLiteral("^FO200,230^GB150,1,3,,0^FS"), QStringLiteral("^FO350,200^GB1,100,3,,0^FS"),
    true,
    QStringLiteral("^FO370,210^A0N,30,30"), QStringLiteral("^FO540,210^A0N,30,30"),
    QStringLiteral("^FO470,270^A0N,20,20"), QStringLiteral("^FO200,300^GB400,1,3,,0^FS"),
    QStringLiteral("^FO230,310^BY2,2.7,50^B3N,N,140,N,N"), QStringLiteral("^FO350,465^A0N,20,20"),
};

} // namespace

QString serialText(qint64 rollNumber)
{
    return QStringLiteral("SN") + PadLeft(QString::number(rollNumber), 8, QStringLiteral("0"));
}

QByteArray labelText(const RollLabelData& r, LabelSize size)
{
    const Layout& l = size == LabelSize::Large ? kLarge : kSmall;
    const QString fs = QStringLiteral("^FS");
    QString t = QStringLiteral("^XA") + l.box;
    // A 25-character name prints its first 20 characters on the first line and its last 5 on the
    // second.
    if (r.itemName.size() > kNameLineLength) {
        t += l.nameFirst + field(r.itemName.left(kNameLineLength)) + fs;
        t += l.nameSecond + field(r.itemName.mid(kNameLineLength)) + fs;
    } else {
        t += l.nameSingle + field(r.itemName) + fs;
    }
    t += l.nameRule + l.caption;
    if (l.rulesBeforeYards)
        t += l.captionRule + l.yardsRule;
    const QString plain = yardsText(r.yards);
    // A stored text of one or two characters, such as "12", prints unrounded at the right-hand
    // origin. Anything longer, such as "12.5" or "150", prints the rounded text at the left-hand
    // origin.
    if (plain.size() > 2)
        t += l.yardsLeft + field(roundedYardsText(r.yards)) + fs;
    else
        t += l.yardsRight + field(plain) + fs;
    if (!l.rulesBeforeYards)
        t += l.captionRule + l.yardsRule;
    t += l.po + field(QStringLiteral("PO #: ") + r.po) + fs;
    t += l.line + field(r.line) + fs;
    t += l.date + field(labelDate(r)) + fs;
    t += l.barRule;
    const QString serial = serialText(r.rollNumber);
    // The serial holds only "SN" and digits, so it needs no escaping. The bar code carries the
    // whole serial, and the line under it drops the "SN" with mid(2) and prefixes "SN " instead.
    t += l.barcode + QStringLiteral("^FD") + serial + fs;
    t += l.serial + QStringLiteral("^FDSN ") + serial.mid(2) + fs;
    t += QStringLiteral("^XZ");
    // Characters that Latin-1 cannot hold become '?' in the bytes that are sent.
    return t.toLatin1();
}

std::optional<RollLabelData> readLabelData(qint64 rollNumber)
{
    db::Query q(QStringLiteral("SELECT ID, ItemName, Yards, POID, PORow, ReceivedDate, PrintedDate FROM RollSN "
                               "WHERE ID = ?"),
                {rollNumber});
    q.exec();
    // A number that matches no roll yields nothing, and printLabel then returns false without a
    // message.
    if (!q.next())
        return std::nullopt;
    RollLabelData r;
    r.rollNumber = db::integer(q.value(0));
    r.itemName = db::text(q.value(1));
    r.yards = db::isNull(q.value(2)) ? QVariant() : q.value(2);
    r.po = db::numberText(q.value(3));
    r.line = db::numberText(q.value(4));
    r.receivedDate = db::toDateTime(q.value(5));
    r.printedDate = db::toDateTime(q.value(6));
    return r;
}

std::optional<qint64> rollNumberOf(const QString& text)
{
    // Trimmed first, so spaces or a line end around a scanned value do not make it unreadable.
    return ReadScannedNumber(text.trimmed(), column::kId);
}

bool printLabel(const QString& rollNumber, LabelSize size)
{
    const std::optional<qint64> id = rollNumberOf(rollNumber);
    if (!id) {
        // The message quotes the text exactly as it was given, untrimmed.
        prompter().tell(kNotARollNumber.arg(rollNumber), QString(), Prompter::Icon::Warning);
        return false;
    }
    const std::optional<RollLabelData> roll = readLabelData(*id);
    if (!roll)
        return false;
    // The result is whatever SendRawToPrinter reports.
    return SendRawToPrinter(labelText(*roll, size));
}

bool PrintRollLabel(const QString& rollNumber)
{
    return printLabel(rollNumber, LabelSize::Large);
}

bool PrintSmallRollLabel(const QString& rollNumber)
{
    return printLabel(rollNumber, LabelSize::Small);
}

} // namespace rolls
