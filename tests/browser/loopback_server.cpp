#include "browser/loopback_server.h"

#include <QTcpSocket>

namespace browser_test {

LoopbackServer::LoopbackServer() {
    // Port 0 asks the system for a free port, and origin() reads it back through serverPort().
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // The loop empties the queue, because one newConnection signal may stand for several
        // waiting sockets.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LoopbackServer::addPage(const QString& path, const QByteArray& html) { m_pages[path] = html; }

void LoopbackServer::addDownload(const QString& path, const QString& fileName,
                                 const QByteArray& bytes) {
    // Downloads share the page map, so a path used for both keeps the last bytes stored. Their
    // headers replace the default content type.
    m_pages[path] = bytes;
    m_headers[path] =
        "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; "
        "filename=\"" +
        fileName.toLatin1() + "\"\r\n";
}

QString LoopbackServer::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QUrl LoopbackServer::url(const QString& path) const { return QUrl(origin() + path); }

void LoopbackServer::serve(QTcpSocket* socket) {
    // A request may arrive over several readyRead calls, so the bytes received so far are kept on
    // the socket itself.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    // A request line such as "GET /a?b=c HTTP/1.1" splits into three parts. Part 1 with the query
    // cut off gives "/a".
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = line.size() >= 2 ? QString::fromLatin1(line[1]).section('?', 0, 0) : "";
    QByteArray status = "200 OK";
    QByteArray body;
    if (m_pages.contains(path)) {
        body = QByteArray(m_pages[path]).replace("{origin}", origin().toLatin1());
    } else {
        status = "404 Not Found";
        body = "<html><body>not found</body></html>";
    }
    // Paths without their own headers are sent as UTF-8 HTML, and this includes the 404 page.
    const QByteArray type = m_headers.value(path, "Content-Type: text/html; charset=utf-8\r\n");
    socket->write("HTTP/1.1 " + status + "\r\n" + type +
                  "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

QUrl closedPortUrl(const QString& path) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(port), path));
}

}  // namespace browser_test
