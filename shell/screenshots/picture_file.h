// A window's picture as a PNG file, as small as it can be without changing a pixel: the
// screenshots and the look tests' pictures.
#pragma once

#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>

namespace vantor {

// A window seldom has more than 256 colours, and then a palette picture holds it in a fraction
// of the bytes.
inline bool savePicture(const QImage &image, const QString &file)
{
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height() && seen.size() <= 256; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!seen.contains(row[x])) {
                seen.insert(row[x]);
                palette.append(row[x]);
            }
        }
    }
    if (seen.size() <= 256) {
        std::sort(palette.begin(), palette.end());  // the same picture gives the same file
        picture = picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    }
    QImageWriter writer(file, "png");
    writer.setQuality(0);  // the strongest compression
    return writer.write(picture);
}

}  // namespace vantor
