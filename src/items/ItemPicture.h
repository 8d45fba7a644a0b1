#pragma once
// Item pictures: the file in the pictures folder (800 pixels wide, under the chosen file's name) and the small
// copy kept in the item row (150 pixels wide). The folder is the company's picture folder followed by
// "items"; the setting may end with either path separator.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace items {

class ItemPicture {
public:
    static constexpr int kStoredWidth = 800;
    static constexpr int kRowCopyWidth = 150;
    static constexpr int kDisplayWidth = 280;
    static constexpr int kQuality = 75;

    // The pictures folder ending with a separator, or empty when no picture folder is set.
    static QString folder();
    static QString folderFor(const QString& imageDirectory);
    // Whether the setting is a Windows path ("P:\Pics", "\\server\share") on a platform that cannot use one:
    // it would become a folder relative to the program's working folder.
    static bool isForeignPath(const QString& imageDirectory);
    // The file name of a chosen path (the text after its last "\" or "/").
    static QString fileNameOf(const QString& path);

    // The picture of a file resized to `width` (height in proportion); a null image when it cannot be read.
    static QImage loadScaled(const QString& path, int width);
    // The small copy for the item row: the picture 150 pixels wide, as PNG bytes.
    static QByteArray rowCopy(const QImage& picture);
    // A file name in the folder that no other item's picture uses: the chosen name, or the name with " (2)",
    // " (3)" ... before its extension. The item's own current picture name counts as free.
    static QString freeName(const QString& folder, const QString& chosen, int itemId);
    // Writes the picture under the path, in the format the extension of `formatName` names (the path's own
    // when empty; PNG when that format cannot be written); false when the file cannot be written.
    static bool write(const QImage& picture, const QString& path, const QString& formatName = {});
    // The name a new picture is written under until its item row is committed.
    static QString pendingPath(const QString& path);
    // The stored picture of a file name, resized for the form; null when the file is missing or unreadable.
    static QImage forDisplay(const QString& fileName);
};

inline const QString kPictureTitle = QStringLiteral("Item Picture");
inline const QString kPictureFolderMissing =
    QStringLiteral("The picture folder is not set (File > Setup, Image Directory), so the picture cannot be stored. "
                   "The item was not saved.");
inline const QString kPictureNotWritten = QStringLiteral("The picture could not be written to %1. The item was not saved.");
inline const QString kPictureForeignFolder =
    QStringLiteral("The picture folder %1 (File > Setup, Image Directory) is a Windows path, which this computer cannot "
                   "use, so the picture cannot be stored. The item was not saved.");
inline const QString kPicturePlacedLate =
    QStringLiteral("The item was saved, but its picture could not be put in place as %1.");
inline const QString kPictureUnreadable = QStringLiteral("The file %1 could not be read as a picture.");

} // namespace items
