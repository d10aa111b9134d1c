#pragma once
// The user's answers to sites' permission requests, per site (scheme, host and port) and
// feature, kept in a file of the browser profile so that a site is asked once, not on every
// visit. The file is replaced whole on each change; one that cannot be read counts as empty.
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <optional>

namespace browser {

enum class PermissionAnswer { Allow, Refuse };

class PermissionStore {
  public:
    // Receives a line for the event log: a file that could not be read or written.
    using Log = std::function<void(const QString& text)>;

    // Reads `filePath` at once; a missing file is an empty store.
    PermissionStore(QString filePath, Log log);

    std::optional<PermissionAnswer> answer(const QUrl& origin,
                                           QWebEnginePage::Feature feature) const;
    // Remembers the answer and writes the file.
    void remember(const QUrl& origin, QWebEnginePage::Feature feature, PermissionAnswer answer);
    // Forgets every answer for the site of `url` (any address on it) and writes the file.
    void forgetSite(const QUrl& url);

    // The key of a site: "scheme://host[:port]", the same for every address on it.
    static QString siteKey(const QUrl& url);

  private:
    void load();
    void save() const;

    QString m_filePath;
    Log m_log;
    QHash<QString, QHash<QString, PermissionAnswer>> m_answers;  // site -> feature name -> answer
};

}  // namespace browser
