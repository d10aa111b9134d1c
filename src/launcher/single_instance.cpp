#include "launcher/single_instance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QtGlobal>

namespace launcher {
namespace {

// What a later start sends, and what the running launcher answers once the window is forward.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";

QString fileNamePart(QString text) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]+"));
    return text.replace(unsafe, QStringLiteral("-"));
}

// ":0.1" -> "0"; "host:10.0" -> "host-10". The screen number does not make another session.
QString x11DisplayPart(const QString& display) {
    QString name = display;
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = name.indexOf(QLatin1Char('.'), colon + 1);
    if (colon >= 0 && dot > colon) name.truncate(dot);
    if (name.startsWith(QLatin1Char(':'))) name.remove(0, 1);
    return fileNamePart(name);
}

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath();
}

}  // namespace

QString sessionName(const QString& waylandDisplay, const QString& x11Display) {
    if (!waylandDisplay.isEmpty()) {
        return fileNamePart(QFileInfo(waylandDisplay).fileName());
    }
    if (!x11Display.isEmpty()) return QStringLiteral("x11-") + x11DisplayPart(x11Display);
    return QStringLiteral("nodisplay");
}

InstancePaths sessionInstancePaths() {
    const QString session =
        sessionName(qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
    // The user id keeps users apart where the temporary folder is shared.
    const QString base =
        QDir(runtimeFolder())
            .filePath(QStringLiteral("tovrin-%1-%2").arg(QString::number(geteuid()), session));
    return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

SingleInstance::SingleInstance(const InstancePaths& paths, QObject* parent)
    : QObject(parent), m_paths(paths), m_lock(paths.lockFile) {
    // A launcher may run for days: only a dead owner makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = m_server.nextPendingConnection()) {
            connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            connect(connection, &QLocalSocket::readyRead, this,
                    [this, connection] { answer(connection); });
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!m_lock.tryLock(0)) return false;
    // Holding the lock, any socket here was left by a launcher that was killed.
    QLocalServer::removeServer(m_paths.socket);
    if (!m_server.listen(m_paths.socket)) {
        qWarning("Later starts cannot reach this launcher (%s).",
                 qPrintable(m_server.errorString()));
    }
    return true;
}

void SingleInstance::answer(QLocalSocket* connection) {
    if (!connection->canReadLine()) return;
    if (connection->readLine() == kShowRequest) {
        emit activationRequested();
        connection->write(kShownAnswer);
    }
    connection->disconnectFromServer();
}

bool SingleInstance::handOver(int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The launcher holding the lock may still be starting and not listen yet: try again.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_paths.socket);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(kShowRequest);
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            return socket.canReadLine() && socket.readLine() == kShownAnswer;
        }
        QThread::msleep(20);
    }
    return false;
}

}  // namespace launcher
