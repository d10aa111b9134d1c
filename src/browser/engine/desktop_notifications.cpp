/*
 * Sends each page notification to the freedesktop service with an asynchronous Notify call. Until
 * the service replies with its id, the notification is owned by m_waiting, keyed by its pointer;
 * on a good reply it moves into m_shown under that id and the page's show event fires. The
 * service's ActionInvoked and NotificationClosed signals, and closing by the page, look the
 * notification up there. A notification removed from either map is released and deleted later,
 * because it may be the sender of the signal being handled.
 */
#include "browser/engine/desktop_notifications.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QWebEngineNotification>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include "browser/engine/engine_edge.h"
#include "browser/engine/notification_image.h"

namespace browser {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// An expire timeout of -1 leaves how long the notice stays to the notification server.
constexpr int kServerDecidesTimeout = -1;

QDBusMessage notifyCall(const QWebEngineNotification& notification, uint replacing) {
    QVariantMap hints;
    if (!notification.icon().isNull()) {
        registerNotificationImage();
        hints.insert(QStringLiteral("image-data"),
                     QVariant::fromValue(notificationImage(notification.icon())));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify's arguments in order: app name, id to replace (0 for a new notice), app icon (none),
    // summary, body, actions, hints, timeout.
    call << QApplication::applicationDisplayName() << replacing << QString() << notification.title()
         << notification.message() << QStringList{kDefaultAction, QStringLiteral("打开")} << hints
         << kServerDecidesTimeout;
    return call;
}

// The browser window is the shown top-level window that holds a web view.
void raiseBrowserWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->findChild<QWebEngineView*>()) continue;
        // Clearing only the minimized flag keeps any maximized or full-screen state, so the window
        // comes back as it was.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return;
    }
}

}  // namespace

void presentNotificationsOnDesktop(QWebEngineProfile* profile) {
    // Parented to the profile, so it lives as long as the profile does.
    auto* notifications = new DesktopNotifications(profile);
    profile->setNotificationPresenter(
        [notifications](std::unique_ptr<QWebEngineNotification> notification) {
            catchAtEngineEdge("a page's notification", [&] {
                notifications->present(std::move(notification));
                return true;
            });
        });
}

void DesktopNotifications::present(std::unique_ptr<QWebEngineNotification> notification) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // The notification is dropped: the unique_ptr destroys it when present returns.
        reportMissingService(bus.lastError().message());
        return;
    }
    listenToService();
    // A notification with the tag of one shown replaces it on the desktop.
    uint replacing = 0;
    // If several shown notices match, the one with the largest id wins, since the map is walked in
    // id order.
    for (const auto& [id, shown] : m_shown) {
        if (shown->matches(notification.get())) replacing = id;
    }
    // The replaced notice leaves m_shown now; the desktop's reply will give the id the new notice
    // is kept under.
    if (replacing != 0) m_shown.extract(replacing).mapped().release()->deleteLater();

    QWebEngineNotification* raw = notification.get();
    // Connected before the call goes out, so a close by the page while waiting for the id is still
    // caught.
    connect(raw, &QWebEngineNotification::closed, this,
            guardedEngineCallback("a notification the page closed",
                                  [this, raw] { closedByPage(raw); }));
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(*raw, replacing)), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            guardedEngineCallback("a notification shown", [this, call, raw] { shown(call, raw); }));
    m_waiting[raw] = std::move(notification);
}

void DesktopNotifications::listenToService() {
    if (m_listening) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Both signals must connect; if either fails, m_listening stays false and the next present
    // tries again.
    m_listening = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                              SLOT(actionInvoked(uint, QString))) &&
                  bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                              this, SLOT(closedOnDesktop(uint, uint)));
}

void DesktopNotifications::shown(QDBusPendingCallWatcher* call,
                                 QWebEngineNotification* notification) {
    // The watcher is the sender of the finished signal being handled, so it is deleted later.
    call->deleteLater();
    auto waiting = m_waiting.extract(notification);
    if (waiting.empty()) return;  // the page closed it before the desktop answered
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        reportMissingService(reply.error().message());
        waiting.mapped().release()->deleteLater();
        return;
    }
    // A success re-arms the report, so a later outage is logged again.
    m_missingReported = false;
    m_shown[reply.value()] = std::move(waiting.mapped());
    notification->show();
}

void DesktopNotifications::reportMissingService(const QString& reason) {
    if (m_missingReported) return;
    m_missingReported = true;
    logEngineEvent("a page's notification",
                   QStringLiteral("no desktop notification service answered (%1); the "
                                  "page's notifications are not shown")
                       .arg(reason));
}

void DesktopNotifications::actionInvoked(uint id, const QString& action) {
    catchAtEngineEdge("a notification clicked", [&] {
        const auto found = m_shown.find(id);
        // The service reports actions for every program's notices, so ids not in m_shown and
        // non-default actions are ignored.
        if (action != kDefaultAction || found == m_shown.end()) return true;
        raiseBrowserWindow();
        // Fires the page's click event for this notification.
        found->second->click();
        return true;
    });
}

void DesktopNotifications::closedOnDesktop(uint id, uint /*reason*/) {
    catchAtEngineEdge("a notification closed on the desktop", [&] {
        // An id not in m_shown belongs to another program or was already closed by the page, and
        // is ignored.
        auto closed = m_shown.extract(id);
        if (closed.empty()) return true;
        // Fires the page's close event before the notification is released.
        closed.mapped()->close();
        closed.mapped().release()->deleteLater();
        return true;
    });
}

void DesktopNotifications::closedByPage(QWebEngineNotification* notification) {
    // Deleted later: the notification is the sender of the signal being handled.
    if (auto waiting = m_waiting.extract(notification); !waiting.empty()) {
        // It has no desktop id yet, so only the local copy goes; shown() later finds nothing
        // waiting and stops.
        waiting.mapped().release()->deleteLater();
        return;
    }
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (it->second.get() != notification) continue;
        // Asks the desktop to remove the notice by its id, without waiting for a reply.
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                           QStringLiteral("CloseNotification"))
            << it->first);
        m_shown.extract(it).mapped().release()->deleteLater();
        return;
    }
}

}  // namespace browser
