// Comma-separated files: quoting, line endings, the byte-order mark, short rows and a round trip.

#include "Csv.h"
#include "TestDb.h"

#include <QtTest>

using Records = std::vector<QStringList>;
// Registering the vector type lets QTest hold it in a data column and compare it with QCOMPARE.
Q_DECLARE_METATYPE(Records)

class CsvTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Records>("expected");
        QTest::newRow("plain, CRLF") << "a,b,c\r\n1,2,3\r\n" << Records{{"a", "b", "c"}, {"1", "2", "3"}};
        QTest::newRow("LF alone") << "a,b\n1,2\n" << Records{{"a", "b"}, {"1", "2"}};
        QTest::newRow("no final line break") << "a,b\r\n1,2" << Records{{"a", "b"}, {"1", "2"}};
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",x\r\n" << Records{{"say \"hi\"", "x"}};
        QTest::newRow("comma inside quotes") << "\"Smith, John\",2\r\n" << Records{{"Smith, John", "2"}};
        // A quoted field spans line breaks of either kind and keeps them exactly as written.
        QTest::newRow("line breaks inside quotes") << "\"one\r\ntwo\nthree\",4\r\n"
                                                   << Records{{"one\r\ntwo\nthree", "4"}};
        QTest::newRow("leading BOM ignored") << QString(QChar(0xFEFF)) + "a,b\r\n" << Records{{"a", "b"}};
        // Rows are not padded to the width of the first row, and a lone comma gives two empty
        // fields.
        QTest::newRow("short rows kept short") << "a,b,c\r\nx\r\n,\r\n" << Records{{"a", "b", "c"}, {"x"}, {"", ""}};
        QTest::newRow("empty quoted field") << "\"\",\"\"\r\n" << Records{{"", ""}};
        // An empty line yields a record of one empty field, while empty text yields no records at
        // all.
        QTest::newRow("empty line in the middle") << "a\r\n\r\nb\r\n" << Records{{"a"}, {""}, {"b"}};
        // Blanks are not trimmed, and apostrophes are plain text rather than a quoting mark.
        QTest::newRow("blanks kept as written") << " a , b \r\n" << Records{{" a ", " b "}};
        QTest::newRow("apostrophes are text") << "O'Brien,'01234\r\n" << Records{{"O'Brien", "'01234"}};
        QTest::newRow("empty text") << "" << Records{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Records, expected);
        QCOMPARE(csv::parse(text), expected);
    }

    void write()
    {
        // record quotes every field, even an empty one, doubles each inner quote and ends with
        // CRLF; write joins such records into bytes.
        QCOMPARE(csv::record({"a", "b\"c", ""}), QStringLiteral("\"a\",\"b\"\"c\",\"\"\r\n"));
        QCOMPARE(csv::write({{"1"}, {"x,y"}}), QByteArray("\"1\"\r\n\"x,y\"\r\n"));
        // The BOM of a UTF-8 file read as bytes.
        QCOMPARE(csv::parse(QByteArray("\xEF\xBB\xBFz,1\r\n")), (Records{{"z", "1"}}));
    }

    void roundTrip()
    {
        const Records records{{"plain", "with, comma", "with \"quotes\""},
                              {"line\r\nbreak", "", "  blanks  "},
                              {"é ü 日本", "'apostrophe", "last"}};
        // The round trip sends the bytes from write through the byte overload of parse, so the
        // accented and Japanese cells show that both sides use the same encoding.
        QCOMPARE(csv::parse(csv::write(records)), records);
    }
};

INVDESK_TEST(CsvTest)
#include "tst_csv.moc"
