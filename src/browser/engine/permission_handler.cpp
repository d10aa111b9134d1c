#include "browser/engine/permission_handler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace browser {
namespace {

QString featureName(QWebEnginePage::Feature feature) {
    switch (feature) {
        case QWebEnginePage::Notifications:
            return QStringLiteral("显示通知");
        case QWebEnginePage::Geolocation:
            return QStringLiteral("获取您的位置");
        case QWebEnginePage::MediaAudioCapture:
            return QStringLiteral("使用麦克风");
        case QWebEnginePage::MediaVideoCapture:
            return QStringLiteral("使用摄像头");
        case QWebEnginePage::MediaAudioVideoCapture:
            return QStringLiteral("使用摄像头和麦克风");
        case QWebEnginePage::MouseLock:
            return QStringLiteral("锁定鼠标指针");
        case QWebEnginePage::DesktopVideoCapture:
            return QStringLiteral("录制您的屏幕");
        case QWebEnginePage::DesktopAudioVideoCapture:
            return QStringLiteral("录制您的屏幕和声音");
    }
    return QStringLiteral("使用受保护的功能");
}

}  // namespace

QString permissionQuestion(const QUrl& origin, QWebEnginePage::Feature feature) {
    const QString site = origin.host().isEmpty() ? origin.toDisplayString() : origin.host();
    return QStringLiteral("网站“%1”请求%2。是否允许？").arg(site, featureName(feature));
}

void askForPermission(QWebEnginePage* page, const QUrl& origin, QWebEnginePage::Feature feature) {
    QPointer<QWebEnginePage> guard(page);
    const auto answer = QMessageBox::question(QApplication::activeWindow(), QStringLiteral("应用"),
                                              permissionQuestion(origin, feature),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (!guard) return;  // the window was closed while the question was open
    page->setFeaturePermission(origin, feature,
                               answer == QMessageBox::Yes ? QWebEnginePage::PermissionGrantedByUser
                                                          : QWebEnginePage::PermissionDeniedByUser);
}

}  // namespace browser
