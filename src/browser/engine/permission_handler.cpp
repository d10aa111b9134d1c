/*
 * Settles a page's request for a feature, such as the camera or the location, from the answers
 * stored for the site, asking the user only when none is stored. sitePermissions() is one store
 * for the module, kept in a file under the shared profile's storage path, with its errors logged
 * as engine events. A new answer is stored before it is applied, and it is applied only if the
 * page still exists. A question box that goes with its window leaves nothing stored and nothing
 * set.
 */
#include "browser/engine/permission_handler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "browser/engine/browser_profile.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/permission_store.h"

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
    // Features the switch does not name get this general wording.
    return QStringLiteral("使用受保护的功能");
}

}  // namespace

QString permissionQuestion(const QUrl& origin, QWebEnginePage::Feature feature) {
    // An origin without a host, such as a file URL, is named by its full display text.
    const QString site = origin.host().isEmpty() ? origin.toDisplayString() : origin.host();
    return QStringLiteral("网站“%1”请求%2。是否允许？").arg(site, featureName(feature));
}

PermissionStore& sitePermissions() {
    // Built on the first call, at the shared profile's storage path; the store's problems go to
    // the program's event log.
    static PermissionStore store(
        sharedProfile()->persistentStoragePath() + QStringLiteral("/permissions.json"),
        [](const QString& text) { logEngineEvent("the browser's permission store", text); });
    return store;
}

namespace {

// Modal to the window, with "是(&Y)" and "否(&N)" in any locale: Y allows; N, Enter and Escape
// refuse. Empty when the box went with its window before the user answered.
std::optional<PermissionAnswer> askUser(const QUrl& origin, QWebEnginePage::Feature feature) {
    // The box's parent is whichever window is active, and it may be destroyed while exec() runs;
    // the QPointer shows whether that happened.
    QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("应用"), permissionQuestion(origin, feature),
        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box->button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box->button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    // Enter and Escape both land on No, so a stray key never grants a feature.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    const int chosen = box->exec();
    if (!box) return std::nullopt;
    delete box;
    return chosen == QMessageBox::Yes ? PermissionAnswer::Allow : PermissionAnswer::Refuse;
}

}  // namespace

void askForPermission(QWebEnginePage* page, const QUrl& origin, QWebEnginePage::Feature feature) {
    QPointer<QWebEnginePage> guard(page);
    // A stored answer skips the question entirely.
    std::optional<PermissionAnswer> answer = sitePermissions().answer(origin, feature);
    if (!answer) {
        answer = askUser(origin, feature);
        // Nothing is stored, so the question is asked again on the next request.
        if (!answer) return;  // the window was closed while the question was open
        sitePermissions().remember(origin, feature, *answer);
    }
    // The page may be gone after the question; the answer is still kept for the site.
    if (!guard) return;
    // The stored or given answer becomes the page's grant or denial, both marked as the user's.
    page->setFeaturePermission(origin, feature,
                               *answer == PermissionAnswer::Allow
                                   ? QWebEnginePage::PermissionGrantedByUser
                                   : QWebEnginePage::PermissionDeniedByUser);
}

}  // namespace browser
