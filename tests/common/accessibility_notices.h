#pragma once
// Collects what widgets tell assistive technology (QAccessibleEvent notices) while a test
// runs. Qt only passes notices on while its platform accessibility is active, which a screen
// reader's bridge switches on; on the offscreen platform the recorder switches it on itself,
// through Qt's private platform interface (link Qt6::GuiPrivate).
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QObject>
#include <vector>

namespace testing_support {

struct AccessibilityNotice {
    QObject* object;
    QAccessible::Event type;
    QAccessible::State changedStates;  // for StateChanged
};

class AccessibilityNoticeRecorder {
  public:
    AccessibilityNoticeRecorder() : m_previous(QAccessible::installUpdateHandler(&record)) {
        platform()->setActive(true);
        notices().clear();
    }
    ~AccessibilityNoticeRecorder() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
    }
    AccessibilityNoticeRecorder(const AccessibilityNoticeRecorder&) = delete;
    AccessibilityNoticeRecorder& operator=(const AccessibilityNoticeRecorder&) = delete;

    static std::vector<AccessibilityNotice>& notices() {
        static std::vector<AccessibilityNotice> notices;
        return notices;
    }
    static int count(const QObject* object, QAccessible::Event type) {
        int count = 0;
        for (const AccessibilityNotice& notice : notices()) {
            if (notice.object == object && notice.type == type) ++count;
        }
        return count;
    }

  private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void record(QAccessibleEvent* event) {
        QAccessible::State changed;
        if (event->type() == QAccessible::StateChanged) {
            changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        }
        notices().push_back({event->object(), event->type(), changed});
    }

    QAccessible::UpdateHandler m_previous;
};

}  // namespace testing_support
