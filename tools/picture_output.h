// What the picture tools share: an empty picture to draw on and the writing
// of a finished picture as PNG (a tool that cannot write it stops).
#pragma once

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace uvo::tools {

// A picture of w x h pixels, transparent everywhere.
inline QImage TransparentCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

inline void SavePicture(const QImage& img, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

}  // namespace uvo::tools
