#pragma once
// The zoom level of each site (host) a person zoomed, kept in a small file of the browser
// profile so that the site opens at its level in a new window and after a restart.
#include <QHash>
#include <QString>

namespace browser {

class ZoomStore {
  public:
    // Reads the levels kept in `path`. A missing file is an empty store; a file that cannot be
    // read or is not one this store wrote counts as empty too, with a warning in the log.
    explicit ZoomStore(QString path);

    // The level of `host`; kDefaultZoom for a site nobody zoomed.
    double level(const QString& host) const;
    // Keeps `level` for `host` (the default level forgets the host) and writes the whole file
    // anew, so that a reader never finds half of it. Returns false, with a warning, when the
    // file could not be written; the level is kept for this run all the same.
    bool setLevel(const QString& host, double level);

  private:
    void read();
    bool write() const;

    QString m_path;
    QHash<QString, double> m_levels;
};

}  // namespace browser
