#pragma once
// A tiny HTTP server on 127.0.0.1 serving fixed pages to the browser under test.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace browser_test {

class LoopbackServer : public QObject {
  public:
    LoopbackServer();

    // Serves `html` at `path`; "{origin}" in it becomes this server's http://127.0.0.1:port.
    void addPage(const QString& path, const QByteArray& html);
    // Serves `bytes` at `path` as a file to save under `fileName` (an attachment).
    void addDownload(const QString& path, const QString& fileName, const QByteArray& bytes);
    QUrl url(const QString& path) const;
    QString origin() const;

  private:
    void serve(class QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QByteArray> m_headers;  // per path, replacing the HTML content type
};

// A loopback address on which nothing listens (a port that was free a moment ago).
QUrl closedPortUrl(const QString& path);

}  // namespace browser_test
