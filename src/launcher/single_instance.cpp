#include "launcher/single_instance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <optional>

#include "forms/event_edge.h"

namespace launcher {
namespace {

// What a later start sends ("show\n", or "show TOKEN\n" with its activation token), and what
// the running launcher answers once the window is forward.
constexpr char kShowRequest[] = "show\n";
constexpr char kShowWithTokenPrefix[] = "show ";
constexpr char kShownAnswer[] = "shown\n";
// The longest answer a later start reads.
constexpr qsizetype kMaxAnswerLength = 64;
// Compositors' tokens are far shorter; the bound keeps a stranger from filling our memory.
constexpr qsizetype kMaxActivationTokenLength = 512;
constexpr qsizetype kMaxRequestLength =
    qsizetype(sizeof kShowWithTokenPrefix) + kMaxActivationTokenLength + 1;

QByteArray showRequest(const QByteArray& activationToken) {
    if (!isUsableActivationToken(activationToken)) return kShowRequest;
    return kShowWithTokenPrefix + activationToken + '\n';
}

// The token a request carries: empty for "show\n" and for an unusable token (one that is too
// long arrives cut off); nullopt for anything that is not a request to show.
std::optional<QByteArray> requestedToken(const QByteArray& line) {
    if (line == kShowRequest) return QByteArray();
    if (!line.startsWith(kShowWithTokenPrefix)) return std::nullopt;
    QByteArray token = line.sliced(qsizetype(sizeof kShowWithTokenPrefix) - 1);
    if (token.endsWith('\n')) token.chop(1);
    return isUsableActivationToken(token) ? token : QByteArray();
}

// Each run of characters other than ASCII letters, digits, '_', '.' and '-' becomes one '-'.
QString fileNamePart(const QString& text) {
    const auto safe = [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_' || c == u'.' || c == u'-';
    };
    QString part;
    bool inUnsafeRun = false;
    for (const QChar c : text) {
        if (safe(c)) {
            part += c;
        } else if (!inUnsafeRun) {
            part += u'-';
        }
        inUnsafeRun = !safe(c);
    }
    return part;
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

// The session's runtime folder when XDG_RUNTIME_DIR names a folder, else the temporary folder,
// where a start has always looked. QStandardPaths alone would create a runtime folder that is
// missing and, without one, make /tmp/runtime-$USER and warn on every start. A runtime folder
// that is not this user's alone (a link, another owner, access for others) it does not use:
// it warns and goes to /tmp/runtime-$USER, and so do the lock and the socket.
QString runtimeFolder() {
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (session.isEmpty() || !QFileInfo(session).isDir()) return QDir::tempPath();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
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

bool isUsableActivationToken(QByteArrayView token) {
    const auto printable = [](char c) { return c > ' ' && c <= '~'; };
    return !token.isEmpty() && token.size() <= kMaxActivationTokenLength &&
           std::all_of(token.begin(), token.end(), printable);
}

SingleInstance::SingleInstance(const InstancePaths& paths, QObject* parent)
    : QObject(parent),
      m_paths(paths),
      m_lock(paths.lockFile),
      m_listener(kMaxRequestLength, [this](const QByteArray& line) {
          QByteArray reply;
          forms::catchAtEventEdge("answering a later start", [&] {
              reply = answer(line);
              return true;
          });
          return reply;
      }) {
    // A launcher may run for days: only a dead owner makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!m_lock.tryLock(0)) return false;
    // Holding the lock, any socket here was left by a launcher that was killed.
    if (!m_listener.listen(m_paths.socket)) {
        qWarning("Later starts cannot reach this launcher (%s).",
                 qPrintable(m_listener.errorString()));
    }
    return true;
}

QByteArray SingleInstance::answer(const QByteArray& line) {
    const std::optional<QByteArray> token = requestedToken(line);
    if (!token) return {};
    emit activationRequested(*token);
    return kShownAnswer;
}

bool SingleInstance::handOver(int timeoutMilliseconds, const QByteArray& activationToken) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    QByteArray request = showRequest(activationToken);
    // The launcher holding the lock may still be starting and not listen yet: try again.
    while (!deadline.hasExpired()) {
        const LocalAnswer answer = askLocal(m_paths.socket, request, kMaxAnswerLength, deadline);
        if (!answer.connected) {
            QThread::msleep(20);
            continue;
        }
        if (answer.line == kShownAnswer) return true;
        // A launcher from before tokens were passed on hangs up on a request with one: it still
        // comes forward as far as it can without.
        if (request == kShowRequest) return false;
        request = kShowRequest;
    }
    return false;
}

}  // namespace launcher
