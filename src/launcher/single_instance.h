#pragma once
// One launcher per desktop session. The first start takes the session's lock file and listens
// on a local socket beside it; a later start finds the lock taken, asks the running launcher
// through the socket to bring its main window forward and exits. Only the launcher that holds
// the lock opens the browser profile, so two processes never share its cookies and cache.
#include <QByteArray>
#include <QByteArrayView>
#include <QLockFile>
#include <QObject>
#include <QString>

#include "launcher/local_socket.h"

namespace launcher {

struct InstancePaths {
    QString lockFile;
    QString socket;
};

// The session a start belongs to, from WAYLAND_DISPLAY and DISPLAY as a file-name part:
// "wayland-0", "x11-0" (":0" and ":0.1" are one display), "x11-host-10"; "nodisplay" when both
// are empty. Every start in one session gets the same name.
QString sessionName(const QString& waylandDisplay, const QString& x11Display);

// The lock file and socket of this user's launcher in the current session, in the user's
// runtime folder (XDG_RUNTIME_DIR, else the temporary folder).
InstancePaths sessionInstancePaths();

// Whether a later start's activation token may be passed on: printable ASCII without spaces,
// of a bounded length. Compositors make tokens of that kind; anything else is not one.
bool isUsableActivationToken(QByteArrayView token);

// How long a later start waits for the running launcher's answer. The lock already shows that a
// launcher lives; it answers from its event loop, which may be busy for seconds (the first page
// loads the web engine, the machine is loaded). Only a hung launcher should fail the start.
inline constexpr int kHandOverWaitMilliseconds = 10000;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(const InstancePaths& paths, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the session's lock. True when this process is now the session's launcher: it then
    // listens for later starts (a socket left by a killed launcher is replaced). False while
    // another live launcher holds the lock; a lock left by a dead one is taken over.
    bool claim();

    // For a start that could not claim: asks the running launcher to bring its main window
    // forward and waits for its answer. False when no launcher answered within the time. The
    // start's activation token (XDG_ACTIVATION_TOKEN), when usable, goes along: on Wayland only
    // a token lets the running launcher take the focus.
    bool handOver(int timeoutMilliseconds, const QByteArray& activationToken = {});

  signals:
    // A later start asked for the main window; the answer goes back once the handlers ran.
    // The token is empty when the start had none or an unusable one.
    void activationRequested(const QByteArray& activationToken);

  private:
    // The answer to a line from a later start: "shown" once the window is forward, else none.
    QByteArray answer(const QByteArray& line);

    InstancePaths m_paths;
    // Declared before the listener, so that the socket file goes before the lock is let go.
    QLockFile m_lock;
    LocalListener m_listener;
};

}  // namespace launcher
