#pragma once
// A picture as the freedesktop notification service takes it in its "image-data" hint: the
// structure (iiibiiay) of width, height, row stride, alpha, bits per sample, channels and the
// RGBA bytes.
#include <QByteArray>
#include <QImage>
#include <QMetaType>

class QDBusArgument;

namespace browser {

struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray data;
};

NotificationImage notificationImage(const QImage& image);
// Makes the type known to QtDBus; once is enough, more are harmless.
void registerNotificationImage();

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image);

}  // namespace browser

Q_DECLARE_METATYPE(browser::NotificationImage)
