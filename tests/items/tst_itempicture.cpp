/*
 * Tests how ItemMaster::save stores an item's picture: the chosen image is scaled and written
 * under the items folder of gImageDirectory, and a small copy is kept in the row's ImageBlob
 * column. init points gImageDirectory into a fresh temporary folder for each test. It also makes
 * chosen and other subfolders to hold source images, so every test starts with an empty picture
 * folder. cleanup deletes that folder. The tests cover folder naming, name clashes, removal,
 * unwritable or foreign folders, the order of file writes against the commit, and the entry form's
 * picture buttons.
 */
#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "ItemMaster.h"
#include "ItemPicture.h"
#include "ItemsTests.h"
#include "MainMod.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "frmItemEntry.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace items;

namespace {

// Fills every field the save requires and reuses the name as the vendor part number, so each test
// varies only the picture.
ItemValues complete(const QString& name)
{
    ItemValues v;
    v.name = name;
    v.category = QStringLiteral("Fabric");
    v.vendor = QStringLiteral("Acme Mills");
    v.vendorPartNumber = name;
    v.description = QStringLiteral("Pictured");
    return v;
}

// Decodes the ImageBlob column of the given row. A null or empty blob gives a null QImage.
QImage rowCopyOf(int id)
{
    return QImage::fromData(db::scalar(QStringLiteral("SELECT ImageBlob FROM Item WHERE ID = ?"), {id}).toByteArray());
}

} // namespace

void ItemPictureTest::init()
{
    PromptedTest::init();
    // A new temporary folder per test keeps stored files from one test out of the next. The
    // pictures subfolder is not made here, so the save must create pictures/items itself.
    dir_ = std::make_unique<QTemporaryDir>();
    QDir(dir_->path()).mkpath(QStringLiteral("chosen"));
    QDir(dir_->path()).mkpath(QStringLiteral("other"));
    gImageDirectory = dir_->path() + QStringLiteral("/pictures/");
}

void ItemPictureTest::cleanup()
{
    PromptedTest::cleanup();
    // Resetting the pointer deletes the temporary folder and every file saved into it.
    dir_.reset();
}

QString ItemPictureTest::makePicture(const QString& name, int width, int height)
{
    // A solid RGB32 fill. QImage::save picks the format from the file's extension, which the
    // storage test later reads back.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    const QString path = dir_->path() + '/' + name;
    // Stops the whole run at once, since the picture tests need the source file to exist.
    if (!image.save(path))
        qFatal("could not write %s", qPrintable(path));
    return path;
}

void ItemPictureTest::folderJoinsEitherSeparator_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("folder");
    // Each row pairs a gImageDirectory setting with the folder expected. With a trailing slash, a
    // trailing backslash or no separator, the folder ends in items/. Backslashes become slashes,
    // and an empty setting gives an empty folder.
    QTest::newRow("slash") << "/srv/pics/" << "/srv/pics/items/";
    QTest::newRow("backslash") << "/srv/pics\\" << "/srv/pics/items/";
    QTest::newRow("windows setting") << "P:\\Pics\\" << "P:/Pics/items/";
    QTest::newRow("no separator") << "/srv/pics" << "/srv/pics/items/";
    QTest::newRow("not set") << "" << "";
}

void ItemPictureTest::folderJoinsEitherSeparator()
{
    QFETCH(QString, setting);
    QFETCH(QString, folder);
    QCOMPARE(ItemPicture::folderFor(setting), folder);
    // fileNameOf takes the part after the last separator of either kind, so a Windows path gives
    // the bare name on any platform.
    QCOMPARE(ItemPicture::fileNameOf(QStringLiteral("C:\\Photos\\red.jpg")), QStringLiteral("red.jpg"));
    QCOMPARE(ItemPicture::fileNameOf(QStringLiteral("/home/ann/red.jpg")), QStringLiteral("red.jpg"));
}

void ItemPictureTest::storesFileAndRowCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Worked sizes: 1600x1200 stores an 800x600 file and a 150x113 row copy. 400x100 is scaled up
    // to an 800x200 file and a 150x38 row copy.
    QTest::newRow("PNG, larger") << "red.png" << 1600 << 1200;
    QTest::newRow("JPEG, smaller") << "blue.jpg" << 400 << 100;
}

void ItemPictureTest::storesFileAndRowCopy()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString chosen = makePicture(QStringLiteral("chosen/") + file, width, height);
    // The picture is scaled before the save and carries only the bare file name, which becomes the
    // stored name.
    PictureChange p{PictureChange::Kind::Store, ItemPicture::loadScaled(chosen, ItemPicture::kStoredWidth),
                    ItemPicture::fileNameOf(chosen)};
    const ItemSaveResult r = ItemMaster::save(complete(QStringLiteral("Pictured")), p);
    QVERIFY2(r.outcome.ok, qPrintable(r.outcome.text));
    QCOMPARE(r.imageName, file);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Image FROM Item WHERE ID = ?"), {r.id}), file);

    const QString stored = gImageDirectory + QStringLiteral("items/") + file;
    QImageReader reader(stored);
    QCOMPARE(reader.size().width(), 800);
    // The file height keeps the aspect ratio with integer division, e.g. 100*800/400 = 200.
    QCOMPARE(reader.size().height(), height * 800 / width);
    // The stored file keeps the format named by the chosen file's extension.
    QCOMPARE(reader.format(), file.endsWith(QLatin1String(".jpg")) ? QByteArray("jpeg") : QByteArray("png"));

    const QImage copy = rowCopyOf(r.id);
    QCOMPARE(copy.width(), 150);
    // The row copy is 150 wide and its height is rounded: 1200*150/1600 = 112.5 gives 113, and
    // 100*150/400 = 37.5 gives 38.
    QCOMPARE(copy.height(), qRound(height * 150.0 / width));
    QVERIFY(ItemMaster::load(r.id)->hasPicture);
}

void ItemPictureTest::sameFileNameNeverOverwrites()
{
    // Both sources are named red.jpg but differ in colour, so the pixel checks show which one a
    // stored file came from.
    QImage first(300, 300, QImage::Format_RGB32);
    first.fill(Qt::red);
    first.save(dir_->path() + QStringLiteral("/chosen/red.jpg"));
    QImage second(300, 300, QImage::Format_RGB32);
    second.fill(Qt::blue);
    second.save(dir_->path() + QStringLiteral("/other/red.jpg"));

    auto store = [](const QString& path) {
        return PictureChange{PictureChange::Kind::Store, ItemPicture::loadScaled(path, 800), ItemPicture::fileNameOf(path)};
    };
    const ItemSaveResult a = ItemMaster::save(complete(QStringLiteral("Crimson")), store(dir_->path() + "/chosen/red.jpg"));
    const ItemSaveResult b = ItemMaster::save(complete(QStringLiteral("Navy")), store(dir_->path() + "/other/red.jpg"));
    QCOMPARE(a.imageName, QStringLiteral("red.jpg"));
    // The second item gets a numbered name instead of replacing the first item's file.
    QCOMPARE(b.imageName, QStringLiteral("red (2).jpg"));
    const QString folder = ItemPicture::folder();
    // Sampling (400,400) lies inside the image because the 300-pixel source was scaled to 800
    // wide.
    QVERIFY(QImage(folder + "red.jpg").pixelColor(400, 400).red() > 200);
    QVERIFY(QImage(folder + "red (2).jpg").pixelColor(400, 400).blue() > 200);

    // An item choosing a new picture of its own name replaces its own file.
    ItemValues again = *ItemMaster::load(a.id);
    const ItemSaveResult a2 = ItemMaster::save(again, store(dir_->path() + "/other/red.jpg"));
    QCOMPARE(a2.imageName, QStringLiteral("red.jpg"));
    // The file keeps its name but now holds the blue picture.
    QVERIFY(QImage(folder + "red.jpg").pixelColor(400, 400).blue() > 200);

    // A file nobody's item names is not overwritten either.
    QFile::copy(dir_->path() + "/chosen/red.jpg", folder + "green.jpg");
    QImage green(100, 100, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(dir_->path() + "/chosen/green.jpg");
    const ItemSaveResult c = ItemMaster::save(complete(QStringLiteral("Olive")), store(dir_->path() + "/chosen/green.jpg"));
    QCOMPARE(c.imageName, QStringLiteral("green (2).jpg"));
}

void ItemPictureTest::removeAndKeep()
{
    const QString chosen = makePicture(QStringLiteral("chosen/red.png"), 900, 600);
    PictureChange p{PictureChange::Kind::Store, ItemPicture::loadScaled(chosen, 800), QStringLiteral("red.png")};
    const int id = ItemMaster::save(complete(QStringLiteral("Pictured")), p).id;

    // Saved without a new picture: the picture stays.
    ItemValues v = *ItemMaster::load(id);
    v.description = QStringLiteral("Changed");
    // The overload without a picture change leaves the stored picture alone.
    QVERIFY(ItemMaster::save(v).outcome.ok);
    QVERIFY(ItemMaster::load(id)->hasPicture);
    QCOMPARE(ItemMaster::load(id)->image, QStringLiteral("red.png"));

    // Removed: both columns are emptied and the file stays in the folder.
    QVERIFY(ItemMaster::save(v, {PictureChange::Kind::Remove, {}, {}}).outcome.ok);
    // Remove sets both Image and ImageBlob to NULL rather than to empty values.
    QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT Image FROM Item WHERE ID = ?"), {id})));
    QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT ImageBlob FROM Item WHERE ID = ?"), {id})));
    QVERIFY(QFile::exists(ItemPicture::folder() + "red.png"));
}

void ItemPictureTest::unwritableFolderSavesNothing()
{
    const QString chosen = makePicture(QStringLiteral("chosen/red.png"), 900, 600);
    PictureChange p{PictureChange::Kind::Store, ItemPicture::loadScaled(chosen, 800), QStringLiteral("red.png")};

    // The "items" folder cannot be made: a file stands in its place.
    QDir().mkpath(dir_->path() + "/blocked");
    // A plain file named items sits where the folder must be made, so creating items/ fails
    // whatever the permissions.
    QFile blocker(dir_->path() + "/blocked/items");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    gImageDirectory = dir_->path() + "/blocked/";
    ItemSaveResult r = ItemMaster::save(complete(QStringLiteral("Pictured")), p);
    QVERIFY(!r.outcome.ok);
    // The message names the full path the save tried to write.
    QCOMPARE(r.outcome.text, kPictureNotWritten.arg(dir_->path() + "/blocked/items/red.png"));
    // The failed picture write leaves the Item table empty.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);

    // An empty setting is refused with its own message.
    gImageDirectory.clear();
    r = ItemMaster::save(complete(QStringLiteral("Pictured")), p);
    QCOMPARE(r.outcome.text, kPictureFolderMissing);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
}

// A save that fails after the new picture was written leaves the item's stored picture as it was, and no
// file of the failed save behind.
void ItemPictureTest::oldPictureReplacedOnlyAfterCommit()
{
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(dir_->path() + QStringLiteral("/chosen/red.jpg"));
    QImage blue(300, 300, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    blue.save(dir_->path() + QStringLiteral("/other/red.jpg"));
    auto store = [](const QString& path) {
        return PictureChange{PictureChange::Kind::Store, ItemPicture::loadScaled(path, 800), ItemPicture::fileNameOf(path)};
    };
    const int id = ItemMaster::save(complete(QStringLiteral("Crimson")), store(dir_->path() + "/chosen/red.jpg")).id;
    const QString folder = ItemPicture::folder();
    ItemValues again = *ItemMaster::load(id);
    {
        // TableAway makes ItemContinuity unusable inside this block. Writing the continuity row
        // passed as the third argument therefore throws db::DbError and the save fails.
        fixture::TableAway away(QStringLiteral("ItemContinuity"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, ItemMaster::save(again, store(dir_->path() + "/other/red.jpg"),
                                                               {{QStringLiteral("Bolt"), "1/1/2024", "2/1/2024", {}}}));
    }
    // The old red picture is still in place after the failed save.
    QVERIFY(QImage(folder + "red.jpg").pixelColor(400, 400).red() > 200);
    // Hidden files are listed too, so no leftover from the failed save can escape the check,
    // whatever its name.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("red.jpg")});
    // Committed, the new picture takes the old one's place.
    QVERIFY(ItemMaster::save(again, store(dir_->path() + "/other/red.jpg")).outcome.ok);
    QVERIFY(QImage(folder + "red.jpg").pixelColor(400, 400).blue() > 200);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("red.jpg")});
}

// A picture folder written as a Windows path is refused here instead of becoming a relative folder.
void ItemPictureTest::windowsFolderRefused()
{
#ifdef Q_OS_WIN
    QSKIP("Windows paths are this platform's own");
#endif
    const QString chosen = makePicture(QStringLiteral("chosen/red.png"), 900, 600);
    PictureChange p{PictureChange::Kind::Store, ItemPicture::loadScaled(chosen, 800), QStringLiteral("red.png")};
    // A drive-letter path and a UNC path are both foreign on this platform.
    for (const QString& setting : {QStringLiteral("P:\\Pics\\"), QStringLiteral("\\\\server\\pics")}) {
        gImageDirectory = setting;
        const ItemSaveResult r = ItemMaster::save(complete(QStringLiteral("Pictured")), p);
        QVERIFY(!r.outcome.ok);
        QCOMPARE(r.outcome.text, kPictureForeignFolder.arg(setting));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
        // No relative folder named P: was created in the working directory.
        QVERIFY(!QFileInfo::exists(QStringLiteral("P:")));
        // forDisplay also yields no image while the setting is foreign.
        QVERIFY(ItemPicture::forDisplay(QStringLiteral("red.png")).isNull());
    }
}

void ItemPictureTest::throughTheForm()
{
    fixture::addVendor(QStringLiteral("Acme Mills"));
    fixture::addCategory(QStringLiteral("Fabric"));
    const int plain = fixture::addItem(QStringLiteral("Plain"));
    const QString chosen = makePicture(QStringLiteral("chosen/harbor.jpg"), 1200, 900);
    auto* f = forms::open<frmItemEntry>();
    auto* txtItemID = f->findChild<QLineEdit*>("txtItemID");
    txtItemID->setText(QString::number(plain));
    f->FillForm();
    QString next = chosen;
    // Clicking btnSelect calls this chooser, which returns whatever next holds at that moment. The
    // test changes next before each click, and an empty value acts as a cancelled dialog.
    f->setImageChooser([&next] { return next; });
    f->findChild<QPushButton*>("btnSelect")->click();
    QCOMPARE(f->findChild<QLineEdit*>("txtImage")->text(), QStringLiteral("harbor.jpg"));
    // A chosen picture shows in the form at once, before any save.
    QVERIFY(!f->findChild<QLabel*>("ImageBox1")->pixmap().isNull());
    f->findChild<QPushButton*>("btnSave")->click();
    QCOMPARE(fixture::value(QStringLiteral("SELECT Image FROM Item WHERE ID = ?"), {plain}), QStringLiteral("harbor.jpg"));
    // Saving through the form writes the 150-wide row copy, as a direct save does.
    QCOMPARE(rowCopyOf(plain).width(), 150);

    // Loaded again, the picture shows and no new picture is pending.
    txtItemID->setText(QString::number(plain));
    f->FillForm();
    QCOMPARE(f->findChild<QLineEdit*>("txtImage")->text(), QStringLiteral("harbor.jpg"));
    QVERIFY(!f->findChild<QLabel*>("ImageBox1")->pixmap().isNull());

    // A file that is no picture is refused and leaves the picture as it was.
    QFile junk(dir_->path() + "/chosen/notes.png");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    next = junk.fileName();
    f->findChild<QPushButton*>("btnSelect")->click();
    // The unreadable file is reported through the prompter with its full path.
    QCOMPARE(prompter_->lastText(), kPictureUnreadable.arg(junk.fileName()));
    QCOMPARE(f->findChild<QLineEdit*>("txtImage")->text(), QStringLiteral("harbor.jpg"));

    // Cancelling the dialog and saving takes the picture off the item.
    next.clear();
    f->findChild<QPushButton*>("btnSelect")->click();
    f->findChild<QPushButton*>("btnSave")->click();
    QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT Image FROM Item WHERE ID = ?"), {plain})));
    QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT ImageBlob FROM Item WHERE ID = ?"), {plain})));

    // An item whose row holds no copy shows no picture, even when its file is there.
    db::execute(QStringLiteral("UPDATE Item SET Image = 'harbor.jpg' WHERE ID = ?"), {plain});
    txtItemID->setText(QString::number(plain));
    f->FillForm();
    // The form shows neither the name nor a picture, so what it displays depends on the row copy
    // and not on the file.
    QCOMPARE(f->findChild<QLineEdit*>("txtImage")->text(), QString());
    QVERIFY(f->findChild<QLabel*>("ImageBox1")->pixmap().isNull());
}
