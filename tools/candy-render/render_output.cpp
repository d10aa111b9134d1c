// Writing the painted face and the window region.
#include "render_output.h"

#include <QStringList>

namespace candy::render {

QImage clippedFace(const QImage& face, const std::optional<QRegion>& region) {
    // ARGB32 gives each pixel an alpha channel and lets a scanline be read as QRgb values.
    QImage out = face.convertToFormat(QImage::Format_ARGB32);
    if (!region) {
        return out;
    }
    // The region is in pixels; a face for a scaled screen has `ratio` device pixels to each.
    const double ratio = face.devicePixelRatio();
    // The region is tested at the logical pixel under each device pixel. With ratio 2, device
    // pixel (5,3) tests pixel (2,1).
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QPoint pixel(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            if (!region->contains(pixel)) {
                // Only the alpha is cleared; the colour stays in the pixel.
                row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 0);
            }
        }
    }
    return out;
}

QByteArray ppmBytes(const QImage& face) {
    // RGB888 stores 3 bytes per pixel. Only width*3 bytes of each scanline are copied, leaving out
    // any padding at the end of the row.
    const QImage rgb = face.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes =
        QStringLiteral("P6\n%1 %2\n255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
    for (int y = 0; y < rgb.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                     qsizetype{rgb.width()} * 3);
    }
    return bytes;
}

QString regionText(const std::optional<QRegion>& region, int width, int height) {
    if (!region) {
        return QStringLiteral("rectangular\n");
    }
    QString text;
    for (int y = 0; y < height; ++y) {
        QStringList runs;
        int start = -1;
        // x runs one past the last column, so a run reaching the right edge is still closed: a row
        // of width 4 that is fully inside gives "0-3".
        for (int x = 0; x <= width; ++x) {
            const bool in = x < width && region->contains(QPoint(x, y));
            if (in && start < 0) {
                start = x;
            } else if (!in && start >= 0) {
                runs << QStringLiteral("%1-%2").arg(start).arg(x - 1);
                start = -1;
            }
        }
        text += QStringLiteral("%1: %2\n")
                    .arg(y)
                    .arg(runs.isEmpty() ? QStringLiteral("empty") : runs.join(QLatin1Char(' ')));
    }
    return text;
}

}  // namespace candy::render
