#pragma once
// A picture of a report: a raster image loaded from a file or a field, or a
// drawing recorded by the program (the drawing areas of templates). Only
// image files are ever loaded: a name in a template cannot make the report
// read some other file.
#include <QImage>
#include <QPicture>
#include <QString>
#include <QStringList>

class TPicture {
public:
    QImage Bitmap;
    QPicture Metafile;
    bool JeMetafile = false;   // the drawing, not the bitmap, is the picture

    bool isEmpty() const { return JeMetafile ? Metafile.isNull() : Bitmap.isNull(); }
    // An empty bitmap.
    void clear();
    // Loads an image file; false (and an empty bitmap) for anything else.
    bool LoadFromFile(const QString& path);
};

// A regular file whose contents are a picture format this platform reads
// (judged by the contents, not the name), of at most maxImageFileBytes.
bool isImageFile(const QString& path);
inline constexpr qint64 maxImageFileBytes = 64ll * 1024 * 1024;
// "*.bmp;*.png;…": the file masks of the picture formats that can be loaded.
QString imageFileMasks();
