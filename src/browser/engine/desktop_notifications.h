#pragma once
// A page's notifications on the desktop, through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus). Clicking one raises the browser window
// and fires the page's click event; closing one on the desktop fires its close event. With no
// service on the bus, notifications go nowhere and the event log says so once.
#include <QObject>
#include <QWebEngineNotification>
#include <map>
#include <memory>

class QDBusPendingCallWatcher;
class QWebEngineProfile;

namespace browser {

class DesktopNotifications : public QObject {
    Q_OBJECT
  public:
    explicit DesktopNotifications(QObject* parent) : QObject(parent) {}

    void present(std::unique_ptr<QWebEngineNotification> notification);

  private slots:
    // The service's signals, connected by name.
    void actionInvoked(uint id, const QString& action);
    void closedOnDesktop(uint id, uint reason);

  private:
    void listenToService();
    void shown(QDBusPendingCallWatcher* call, QWebEngineNotification* notification);
    void closedByPage(QWebEngineNotification* notification);
    void reportMissingService(const QString& reason);

    // What the desktop shows, by the id it gave, and those still waiting for their id.
    std::map<uint, std::unique_ptr<QWebEngineNotification>> m_shown;
    std::map<QWebEngineNotification*, std::unique_ptr<QWebEngineNotification>> m_waiting;
    bool m_listening = false;
    bool m_missingReported = false;
};

// Has the profile's notifications shown on the desktop. Cheap: the bus is first used when a
// page shows a notification.
void presentNotificationsOnDesktop(QWebEngineProfile* profile);

}  // namespace browser
