#pragma once
// Unix-domain stream sockets for the launchers of one session to talk over: one line asked, one
// line answered, then the connection ends. Built on the system's sockets and QSocketNotifier,
// not on Qt Network, whose libraries (and the Kerberos and proxy libraries they pull in) cost
// every start about 9 ms and 1.4 MiB before the first frame.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace launcher {

// Listens on a socket file that only this user may use. Each connection may send one line; the
// handler's answer (nothing, when it returns an empty array) is sent back and the connection
// closed. A line longer than the limit, a peer of another user, or a peer that hangs up first
// is closed on without calling the handler.
class LocalListener : public QObject {
    Q_OBJECT
  public:
    using LineHandler = std::function<QByteArray(const QByteArray& line)>;

    LocalListener(qsizetype maxLineLength, LineHandler handler, QObject* parent = nullptr);
    ~LocalListener() override;

    // Replaces whatever is at path with a socket of mode 0600 and listens on it. False, with
    // errorString(), when that is not possible.
    bool listen(const QString& path);
    QString errorString() const { return m_error; }

  private:
    class Connection;
    void accept();

    qsizetype m_maxLineLength;
    LineHandler m_handler;
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

// The outcome of asking a listener: no connection (nobody listens, or the backlog is full), or
// the answer line, which is empty when the listener hung up or the time ran out.
struct LocalAnswer {
    bool connected = false;
    QByteArray line;
};

// Connects to the socket at path, sends request and waits, at most until deadline, for one
// line back (at most maxAnswerLength bytes). Blocks the calling thread.
LocalAnswer askLocal(const QString& path, const QByteArray& request, qsizetype maxAnswerLength,
                     const QDeadlineTimer& deadline);

}  // namespace launcher
