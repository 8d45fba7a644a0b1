/*
 * Resolves the item picture folder from the image-directory setting, then reads, scales, names and
 * writes the picture files kept there. folderFor turns the setting into a path ending in "items/".
 * forDisplay skips settings that isForeignPath flags, and otherwise loads and scales through
 * loadScaled. freeName checks both the Item table and the folder, so a new file never takes a name
 * another item's row holds. write saves through a QSaveFile, so the target path changes only when
 * the write commits, and rowCopy makes the PNG bytes kept in the item row.
 */
#include "ItemPicture.h"

#include "Db.h"
#include "MainMod.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace items {

QString ItemPicture::folder()
{
    return folderFor(gImageDirectory);
}

QString ItemPicture::folderFor(const QString& imageDirectory)
{
    // Trimmed first, so a setting of only spaces counts as unset and gives an empty folder.
    QString dir = imageDirectory.trimmed();
    if (dir.isEmpty())
        return {};
    // A setting written on another workstation may use backslashes; this platform joins with "/".
    dir.replace('\\', '/');
    // Example: "P:\Pics" becomes "P:/Pics/items/" and "/srv/pics/" becomes "/srv/pics/items/"; the
    // separator is added only when it is missing, so it never doubles.
    if (!dir.endsWith('/'))
        dir += '/';
    return dir + QStringLiteral("items/");
}

bool ItemPicture::isForeignPath(const QString& imageDirectory)
{
#ifdef Q_OS_WIN
    Q_UNUSED(imageDirectory);
    return false;
#else
    const QString dir = imageDirectory.trimmed();
    // A drive letter and colon, as in "P:\Pics"; the size test keeps at(1) in range for a
    // one-character setting.
    const bool drive = dir.size() >= 2 && dir.at(0).isLetter() && dir.at(1) == QLatin1Char(':');
    return drive || dir.startsWith(QLatin1String("\\\\"));
#endif
}

QString ItemPicture::pendingPath(const QString& path)
{
    const QFileInfo info(path);
    // Example: "/pics/items/a.jpg" gives "/pics/items/.a.jpg.saving". Its suffix is "saving", so
    // write needs formatName for this path, or it falls back to PNG.
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".saving");
}

QString ItemPicture::fileNameOf(const QString& path)
{
    // When neither separator occurs, cut is -1 and mid(0) returns the whole text; "C:\pics\a.jpg"
    // gives "a.jpg".
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return path.mid(cut + 1);
}

QImage ItemPicture::loadScaled(const QString& path, int width)
{
    QImageReader reader(path);
    // Applies the file's orientation metadata before scaling, so rotated photos come out upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0)
        return {};
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

QByteArray ItemPicture::rowCopy(const QImage& picture)
{
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Any source size becomes 150 wide with its height in proportion; an 800x600 picture keeps its
    // 4:3 shape.
    picture.scaledToWidth(kRowCopyWidth, Qt::SmoothTransformation).save(&buffer, "PNG");
    return bytes;
}

QString ItemPicture::freeName(const QString& folder, const QString& chosen, int itemId)
{
    // Only an existing item (ID above zero) has a stored name; for a new item, each file already
    // in the folder counts as taken.
    const QString own = itemId > 0 ? db::scalar(QStringLiteral("SELECT Image FROM Item WHERE ID = ?"), {itemId}).toString()
                                   : QString();
    const QFileInfo info(chosen);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString candidate = chosen;
    for (int n = 2;; ++n) {
        const bool ownName = !own.isEmpty() && own.compare(candidate, Qt::CaseInsensitive) == 0;
        const bool usedByOther = db::exists(QStringLiteral("SELECT ID FROM Item WHERE Image = ? AND ID <> ?"),
                                            {candidate, itemId});
        const bool fileThere = QFileInfo::exists(folder + candidate);
        // A name is free when no other item's row holds it, and it is either this item's own name
        // (case ignored) or no file exists there.
        if (!usedByOther && (ownName || !fileThere))
            return candidate;
        // Example: "shirt.jpg" next tries "shirt (2).jpg", then "shirt (3).jpg"; completeBaseName
        // keeps inner dots, so "a.b.png" gives "a.b (2).png".
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
    }
}

bool ItemPicture::write(const QImage& picture, const QString& path, const QString& formatName)
{
    if (picture.isNull())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Example: formatName "x.JPEG" gives "jpeg", then "jpg"; a suffix the writer does not support
    // becomes "png".
    QByteArray format = QFileInfo(formatName.isEmpty() ? path : formatName).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(kQuality);
    if (!writer.write(picture)) {
        // Discards the temporary file, so a failed encode leaves any file already at the path as
        // it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage ItemPicture::forDisplay(const QString& fileName)
{
    const QString dir = folder();
    // Gives a null image before touching the disk when there is no folder, no name, or a
    // Windows-style setting here.
    if (dir.isEmpty() || fileName.isEmpty() || isForeignPath(gImageDirectory))
        return {};
    const QString path = dir + fileName;
    if (!QFileInfo::exists(path))
        return {};
    return loadScaled(path, kDisplayWidth);
}

} // namespace items
