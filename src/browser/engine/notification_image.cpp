/*
 * Converts a QImage into the notification service's image structure and carries that structure to
 * and from D-Bus.
 */
#include "browser/engine/notification_image.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace browser {

NotificationImage notificationImage(const QImage& image) {
    // RGBA8888 lays each pixel out as four 8-bit bytes R, G, B, A, which matches the struct's
    // defaults of 4 channels, 8 bits per sample and alpha.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    NotificationImage converted;
    converted.width = rgba.width();
    converted.height = rgba.height();
    // The stride is read from the converted image, so the service reads its rows as they are laid
    // out.
    converted.rowStride = static_cast<int>(rgba.bytesPerLine());
    converted.data = QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                                static_cast<qsizetype>(rgba.sizeInBytes()));
    return converted;
}

void registerNotificationImage() { qDBusRegisterMetaType<NotificationImage>(); }

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image) {
    argument.beginStructure();
    // The order must follow the signature (iiibiiay), and >> below reads the same fields in the
    // same order.
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

}  // namespace browser
