#include "launcher/stand_in_face.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

namespace launcher {

QColor ToQColor(candy::ColorValue value) {
    if (candy::IsSystemColor(value)) return QApplication::palette().color(QPalette::Button);
    // The lowest byte is red: 0x00E99950 gives red 0x50, green 0x99, blue 0xE9.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QImage DrawStandInFace(const QSize& size, const StandInLook& look) {
    // Growing the size to at least 1×1 keeps the image paintable for a widget with no area.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = ToQColor(look.face);
    const QColor bright = ToQColor(look.bright);
    // The half-pixel inset puts the one-pixel rim on pixel centres; the radius is 6 or a third of
    // the plate's shorter side, e.g. about 3.67 for a plate 11 high.
    const QRectF plate = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min<qreal>(6, std::min(plate.width(), plate.height()) / 3);

    QLinearGradient fill(0, 0, 0, size.height());
    // The top colour is the mean of the face and bright colours, channel by channel.
    const QColor top =
        QColor::fromRgbF((face.redF() + bright.redF()) / 2, (face.greenF() + bright.greenF()) / 2,
                         (face.blueF() + bright.blueF()) / 2);
    fill.setColorAt(0.0, top);
    fill.setColorAt(0.5, face);
    fill.setColorAt(1.0, face.darker(115));
    p.setPen(QPen(face.darker(160), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, radius, radius);

    p.setFont(look.font);
    p.setPen(Qt::black);
    const QRectF textArea =
        QRectF(image.rect()).translated(look.pressed ? 1 : 0, look.pressed ? 1 : 0);
    p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, look.caption);
    return image;
}

}  // namespace launcher
