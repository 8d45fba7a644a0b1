#include "RollsTests.h"

#include "Db.h"
#include "LabelPrinter.h"
#include "MainMod.h"
#include "PrintQueue.h"
#include "RollLabel.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"

#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace rolls;

namespace {

// Inserts with an explicit ID so the serial number on the label is known in advance; a null
// QVariant is bound as NULL, and the received, shipped and deleted flags are always 0.
void addRollWithId(qint64 id, const QVariant& name, const QVariant& yards, const QVariant& po, const QVariant& line,
                   const QVariant& printed, const QVariant& received)
{
    db::execute(QStringLiteral("INSERT INTO RollSN (ID, ItemName, Yards, POID, PORow, PrintedDate, ReceivedDate, "
                               "Received, Shipped, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0)"),
                {id, name, yards, po, line, printed, received});
}

RollLabelData data(const QString& name, const QVariant& yards)
{
    RollLabelData r;
    r.rollNumber = 7;
    r.itemName = name;
    r.yards = yards;
    r.po = QStringLiteral("12");
    r.line = QStringLiteral("3");
    r.printedDate = QDateTime(QDate(2026, 3, 4), QTime(9, 30));
    return r;
}

// A loopback port with nothing listening.
int closedPort()
{
    // Binding port 0 lets the system pick a free loopback port; getsockname reads that number back
    // before the socket is closed, so nothing should be listening on it afterwards.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

} // namespace

void LabelTest::largeLabelThroughFilePrinter()
{
    // With no received date, the label shows the printed date; a name of 20 characters fits on one
    // line, and ID 7 is zero-padded to eight digits in the barcode and the text below it.
    addRollWithId(7, QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 75, 12, 3, QDateTime(QDate(2026, 3, 4), QTime(9, 30)),
                  QVariant());
    const QString path = fixture::useFilePrinter();
    QVERIFY(PrintRollLabel(QStringLiteral("7")));
    QCOMPARE(fixture::printed(path),
             QByteArray("^XA^FO010,010^GB790,590,3,,1^FS^FO020,080^A0N,75,75^FDABCDEFGHIJKLMNOPQRST^FS"
                        "^FO010,190^GB790,1,3,,0^FS^FO110,200^A0N,40,40^FDYards^FS^FO100,280^A0N,100,100^FD75^FS"
                        "^FO010,240^GB300,1,3,,0^FS^FO310,190^GB1,210,3,,0^FS^FO340,220^A0N,60,60^FDPO #: 12^FS"
                        "^FO660,220^A0N,60,60^FD3^FS^FO590,340^A0N,40,40^FD03/04/2026^FS^FO010,400^GB790,1,3,,0^FS"
                        "^FO120,420^BY3,3.0,50^B3N,N,130,N,N^FDSN00000007^FS^FO310,565^A0N,30,30^FDSN 00000007^FS"
                        "^XZ"));
    QVERIFY(prompter_->messages.isEmpty());
}

void LabelTest::smallLabelThroughFilePrinter()
{
    // A name of 45 characters on two lines, 12.5 yards at the left, no purchase order, a 9-digit roll number,
    // received after printing: the received date.
    const QString name = QStringLiteral("Upholstery Velvet Ocean Blue Heavy Weight 54i");
    // Guards the split: the first line takes 20 characters, "Upholstery Velvet Oc", and the other
    // 25 go on the second; a 9-digit ID needs no padding.
    QCOMPARE(name.size(), 45);
    addRollWithId(123456789, name, 12.5, QVariant(), QVariant(), QDateTime(QDate(2026, 3, 4), QTime(9, 30)),
                  QDateTime(QDate(2026, 11, 20), QTime(16, 5)));
    const QString path = fixture::useFilePrinter();
    QVERIFY(PrintSmallRollLabel(QStringLiteral("123456789")));
    QCOMPARE(fixture::printed(path),
             QByteArray("^XA^FO200,100^GB400,400,3,,1^FS^FO210,120^A0N,35,35^FDUpholstery Velvet Oc^FS"
                        "^FO210,160^A0N,35,35^FDean Blue Heavy Weight 54i^FS^FO200,200^GB400,1,3,,0^FS"
                        "^FO250,210^A0N,20,20^FDYards^FS^FO200,230^GB150,1,3,,0^FS^FO350,200^GB1,100,3,,0^FS"
                        "^FO210,250^A0N,50,50^FD12.5^FS^FO370,210^A0N,30,30^FDPO #: ^FS^FO540,210^A0N,30,30^FD^FS"
                        "^FO470,270^A0N,20,20^FD11/20/2026^FS^FO200,300^GB400,1,3,,0^FS"
                        "^FO230,310^BY2,2.7,50^B3N,N,140,N,N^FDSN123456789^FS^FO350,465^A0N,20,20^FDSN 123456789^FS"
                        "^XZ"));
}

// A name of 21 characters splits 20 + 1 on both sizes, moving the large label's single line at y
// 080 to two lines at 040 and 120. Yards of 100 and 7.125, which is rounded half to even to 7.12,
// sit further left than 0 or no yards. A null yards value gives an empty field at the right-hand
// position.
void LabelTest::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("yards");
    QTest::addColumn<QByteArray>("large");
    QTest::addColumn<QByteArray>("small");
    QTest::newRow("21 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTU") << QVariant(75)
                                   << QByteArray("^FO020,040^A0N,75,75^FDABCDEFGHIJKLMNOPQRST^FS^FO020,120^A0N,75,75^FDU^FS")
                                   << QByteArray("^FO210,120^A0N,35,35^FDABCDEFGHIJKLMNOPQRST^FS^FO210,160^A0N,35,35^FDU^FS");
    QTest::newRow("empty name") << QString() << QVariant(75) << QByteArray("^FO020,080^A0N,75,75^FD^FS")
                                << QByteArray("^FO210,140^A0N,35,35^FD^FS");
    QTest::newRow("yards 100 left") << QStringLiteral("A") << QVariant(100)
                                    << QByteArray("^FO040,280^A0N,100,100^FD100^FS")
                                    << QByteArray("^FO210,250^A0N,50,50^FD100^FS");
    QTest::newRow("yards 7.125 rounded to even") << QStringLiteral("A") << QVariant(7.125)
                                                 << QByteArray("^FO040,280^A0N,100,100^FD7.12^FS")
                                                 << QByteArray("^FO210,250^A0N,50,50^FD7.12^FS");
    QTest::newRow("yards 0 right") << QStringLiteral("A") << QVariant(0) << QByteArray("^FO100,280^A0N,100,100^FD0^FS")
                                   << QByteArray("^FO250,250^A0N,50,50^FD0^FS");
    QTest::newRow("no yards right") << QStringLiteral("A") << QVariant() << QByteArray("^FO100,280^A0N,100,100^FD^FS")
                                    << QByteArray("^FO250,250^A0N,50,50^FD^FS");
}

void LabelTest::fields()
{
    QFETCH(QString, name);
    QFETCH(QVariant, yards);
    QFETCH(QByteArray, large);
    QFETCH(QByteArray, small);
    const RollLabelData r = data(name, yards);
    QVERIFY2(labelText(r, LabelSize::Large).contains(large), labelText(r, LabelSize::Large).constData());
    QVERIFY2(labelText(r, LabelSize::Small).contains(small), labelText(r, LabelSize::Small).constData());
}

void LabelTest::commandCharactersAreEscaped()
{
    // An item name cannot end the format or issue commands: '^' and '~' (and the escape '_') go as hex.
    const QByteArray t = labelText(data(QStringLiteral("Ev^XZ~JA_x"), 75), LabelSize::Large);
    // ^FH turns on hex escapes with '_' as the marker, so '^' goes as _5E, '~' as _7E and '_'
    // itself as _5F.
    QVERIFY2(t.contains("^FO020,080^A0N,75,75^FH^FDEv_5EXZ_7EJA_5Fx^FS"), t.constData());
    // Only the format's own closing ^XZ is left, and no raw '~' appears anywhere.
    QCOMPARE(t.count("^XZ"), 1);
    QCOMPARE(t.count('~'), 0);
    // Two lines: each escaped on its own.
    const QByteArray two = labelText(data(QStringLiteral("ABCDEFGHIJKLMNOPQRS^~"), 75), LabelSize::Small);
    QVERIFY2(two.contains("^FO210,120^A0N,35,35^FH^FDABCDEFGHIJKLMNOPQRS_5E^FS^FO210,160^A0N,35,35^FH^FD_7E^FS"),
             two.constData());
}

void LabelTest::notARollNumberAndMissingRoll()
{
    const QString path = fixture::useFilePrinter();
    // Text that is not a number is refused with a message quoting it; a numeric ID with no row
    // returns false without a message, and nothing is printed in either case.
    QVERIFY(!PrintRollLabel(QStringLiteral("12; DROP")));
    QCOMPARE(prompter_->lastText(), kNotARollNumber.arg(QStringLiteral("12; DROP")));
    prompter_->clear();
    QVERIFY(!PrintRollLabel(QStringLiteral("999")));
    QVERIFY(prompter_->messages.isEmpty());
    QVERIFY(fixture::printed(path).isEmpty());
}

void LabelTest::socketPrinterTakesOneJobPerLabel()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 150});
    const qint64 b = fixture::addRoll({QStringLiteral("Yarrow"), 60});
    // Each label must come in as a separate job; QTRY_COMPARE waits because the socket printer
    // receives the jobs after the print calls return.
    fixture::LoopbackPrinter printer;
    gLabelPrinterName = QStringLiteral("socket://127.0.0.1:%1").arg(printer.port());
    QVERIFY(PrintRollLabel(QString::number(a)));
    QVERIFY(PrintSmallRollLabel(QString::number(b)));
    QTRY_COMPARE(printer.jobs().size(), 2);
    const QList<QByteArray> jobs = printer.jobs();
    // The large label starts at ^FO010,010 and the small one at ^FO200,100, which shows the two
    // jobs arrive in the order they were printed.
    QVERIFY(jobs[0].startsWith("^XA^FO010,010") && jobs[0].endsWith("^XZ"));
    QVERIFY(jobs[0].contains("^FDXena^FS"));
    QVERIFY(jobs[1].startsWith("^XA^FO200,100") && jobs[1].contains("^FDYarrow^FS"));
    QVERIFY(prompter_->messages.isEmpty());
}

void LabelTest::printerFailures_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    // Only /dev/full opens and then fails on writing, so only that row expects kPrinterFailed;
    // every other row fails before printing and expects kPrinterNotRecognized.
    QTest::newRow("no printer named") << QString() << kPrinterNotRecognized;
    QTest::newRow("nothing listening") << QStringLiteral("socket://127.0.0.1:%1").arg(closedPort())
                                       << kPrinterNotRecognized;
    QTest::newRow("unknown queue") << QStringLiteral("NoSuchLabelQueue") << kPrinterNotRecognized;
    QTest::newRow("file in no folder") << QStringLiteral("file:/nonexistent-folder/labels.zpl") << kPrinterNotRecognized;
    QTest::newRow("device full") << QStringLiteral("file:/dev/full") << kPrinterFailed.arg(QString());
}

void LabelTest::printerFailures()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 150});
    gLabelPrinterName = printer;
    // A machine without a print service running: the queue is not unknown, the service is not there, and the
    // user reads the service's own sentence.
    const printing::Refusal service = printing::checkPrinter(printer);
    // Applies only to a queue name, meaning a non-empty name with no scheme colon, and only when
    // checkPrinter reports the service Unreachable; the expected text is then the service's own.
    const bool noService = !printer.isEmpty() && !printer.contains(QLatin1Char(':'))
                           && service.fault == printing::Fault::Unreachable;
    QVERIFY(!PrintRollLabel(QString::number(id)));
    QCOMPARE(prompter_->messages.size(), 1);
    if (noService) {
        QCOMPARE(prompter_->lastText(), service.text);
        return;
    }
    // A failure after the printer was opened names its reason after the fixed text.
    QVERIFY2(prompter_->lastText().startsWith(message), qPrintable(prompter_->lastText()));
    // kPrinterNotRecognized must match exactly, while kPrinterFailed must be followed by a reason
    // that makes the text longer.
    if (message == kPrinterNotRecognized)
        QCOMPARE(prompter_->lastText(), message);
    else
        QVERIFY(prompter_->lastText().size() > message.size());
}
