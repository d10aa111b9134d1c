#include "launcher/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <utility>

namespace launcher {
namespace {

// What one read takes: a request fits whole, as the peer wrote it in one piece.
constexpr qsizetype kReadChunk = 4096;

std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

QString lastError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), qt_error_string(errno));
}

// The peer's user, from the kernel: a socket file's mode can be changed, this cannot be forged.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, int(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool sendAll(int fd, QByteArrayView bytes, const QDeadlineTimer& deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.sliced(sent);
        } else if ((errno != EAGAIN && errno != EINTR) || !waitFor(fd, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

// The first line that arrives, with its end; empty when the peer hangs up first, sends more than
// maxLength without a line end, or the deadline passes.
QByteArray receiveLine(int fd, qsizetype maxLength, const QDeadlineTimer& deadline) {
    QByteArray received;
    char chunk[kReadChunk];
    while (waitFor(fd, POLLIN, deadline)) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) break;
        received.append(chunk, got);
        const qsizetype end = received.indexOf('\n');
        if (end >= 0) return end < maxLength ? received.first(end + 1) : QByteArray();
        if (received.size() > maxLength) break;
    }
    return {};
}

}  // namespace

// One accepted connection: it reads until the first line, has it answered and closes.
class LocalListener::Connection : public QObject {
  public:
    Connection(int fd, LocalListener& listener)
        : QObject(&listener),
          m_fd(fd),
          m_listener(listener),
          m_notifier(fd, QSocketNotifier::Read, this) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    }
    ~Connection() override { ::close(m_fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

  private:
    void readAvailable() {
        char chunk[kReadChunk];
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) return finish();
        m_received.append(chunk, got);
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0) {
            if (m_received.size() > m_listener.m_maxLineLength) finish();
            return;
        }
        // A longer line is cut to the limit: the handler judges what is left of it.
        const QByteArray answer =
            m_listener.m_handler(m_received.first(std::min(end + 1, m_listener.m_maxLineLength)));
        if (!answer.isEmpty()) {
            ::send(m_fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        finish();
    }

    void finish() {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    LocalListener& m_listener;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

LocalListener::LocalListener(qsizetype maxLineLength, LineHandler handler, QObject* parent)
    : QObject(parent), m_maxLineLength(maxLineLength), m_handler(std::move(handler)) {}

LocalListener::~LocalListener() {
    if (m_fd < 0) return;
    ::close(m_fd);
    QFile::remove(m_path);
}

bool LocalListener::listen(const QString& path) {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        m_error = QStringLiteral("the path does not fit a socket address: %1").arg(path);
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = lastError("socket");
        return false;
    }
    auto closeOnFailure = qScopeGuard([fd] { ::close(fd); });
    ::unlink(address->sun_path);
    if (::bind(fd, asSocketAddress(*address), sizeof *address) != 0) {
        m_error = lastError("bind");
        return false;
    }
    // Other users cannot open the file; one who came in before this is turned away by
    // peerIsThisUser.
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        m_error = lastError("listen");
        ::unlink(address->sun_path);
        return false;
    }
    closeOnFailure.dismiss();
    m_fd = fd;
    m_path = path;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

void LocalListener::accept() {
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        if (peerIsThisUser(fd)) {
            new Connection(fd, *this);
        } else {
            ::close(fd);
        }
    }
}

LocalAnswer askLocal(const QString& path, const QByteArray& request, qsizetype maxAnswerLength,
                     const QDeadlineTimer& deadline) {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return {};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return {};
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    // Connecting to a local socket does not wait: it is made, or refused, or the backlog is full.
    if (::connect(fd, asSocketAddress(*address), sizeof *address) != 0) return {};
    LocalAnswer answer{true, {}};
    if (sendAll(fd, request, deadline)) answer.line = receiveLine(fd, maxAnswerLength, deadline);
    return answer;
}

}  // namespace launcher
