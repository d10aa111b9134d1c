/*
 * Keeps per-host zoom levels in a hash that is read once from a JSON object file in the
 * constructor and written back whole, in compact form, after each change. Hosts at the default
 * level are not stored, so the file holds only zoomed sites, and every stored level is clamped to
 * the range of the zoom steps. Read and write failures are logged under the zoom category, and the
 * levels in memory stay in use.
 */
#include "browser/engine/zoom_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <cmath>
#include <utility>

#include "browser/engine/zoom_levels.h"

namespace browser {
namespace {

Q_LOGGING_CATEGORY(zoomLog, "tovrin.browser.zoom")

constexpr double kSameLevel = 0.001;

// A level within 0.001 of the default, such as 0.9995, counts as the default and is never stored.
bool isDefault(double level) { return std::abs(level - kDefaultZoom) < kSameLevel; }

}  // namespace

ZoomStore::ZoomStore(QString path) : m_path(std::move(path)) { read(); }

double ZoomStore::level(const QString& host) const { return m_levels.value(host, kDefaultZoom); }

bool ZoomStore::setLevel(const QString& host, double level) {
    // An empty host stores nothing and writes nothing, yet reports success.
    if (host.isEmpty()) return true;
    if (isDefault(level)) {
        // Resetting a host that was never stored changes nothing, so there is no write.
        if (!m_levels.remove(host)) return true;
    } else {
        // Clamped on the way in: 6.0 is kept as 5.0, and 0.1 as 0.25.
        m_levels.insert(host, boundedZoom(level));
    }
    return write();
}

void ZoomStore::read() {
    QFile file(m_path);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(zoomLog) << "the zoom levels could not be read, none kept:" << m_path
                           << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Both a parse error and a valid document that is not an object are rejected.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(zoomLog) << "the zoom levels file is broken, none kept:" << m_path
                           << error.errorString();
        return;
    }
    const QJsonObject levels = document.object();
    for (auto it = levels.begin(); it != levels.end(); ++it) {
        const double level = it.value().toDouble(0.0);
        if (std::isfinite(level) && level > 0.0) m_levels.insert(it.key(), boundedZoom(level));
    }
}

bool ZoomStore::write() const {
    QJsonObject levels;
    for (auto it = m_levels.begin(); it != m_levels.end(); ++it)
        levels.insert(it.key(), it.value());
    QDir().mkpath(QFileInfo(m_path).absolutePath());  // before the engine made the profile's
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(QJsonDocument(levels).toJson(QJsonDocument::Compact)) >= 0 && file.commit()) {
        return true;
    }
    qCWarning(zoomLog) << "the zoom levels could not be written:" << m_path << file.errorString();
    return false;
}

}  // namespace browser
