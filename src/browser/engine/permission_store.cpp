/*
 * Keeps the user's permission answers in memory as a two-level hash, site key then feature name,
 * filled once from a JSON file when the store is built and written back whole after every change.
 * answer(), remember() and forgetSite() all reduce an address to its site key, and answer() and
 * remember() reduce a feature to its enum name, so every address on one site shares the same
 * answers. Unreadable files, non-object JSON and entries whose text is neither allow nor refuse
 * leave fewer answers rather than failing; a failed write is logged and the answer stays in
 * memory.
 */
#include "browser/engine/permission_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSaveFile>
#include <utility>

namespace browser {
namespace {

// The only two texts the file holds for an answer: save() writes one of these, and
// answerFromText() accepts nothing else.
const QString kAllow = QStringLiteral("allow");
const QString kRefuse = QStringLiteral("refuse");

// Features by their names in Qt's enum: a file stays readable when the numbers move.
QString featureName(QWebEnginePage::Feature feature) {
    return QString::fromLatin1(QMetaEnum::fromType<QWebEnginePage::Feature>().valueToKey(feature));
}

// Any other text, including the empty string that toString() gives for a non-string JSON value,
// yields nullopt, so load() drops that entry.
std::optional<PermissionAnswer> answerFromText(const QString& text) {
    if (text == kAllow) return PermissionAnswer::Allow;
    if (text == kRefuse) return PermissionAnswer::Refuse;
    return std::nullopt;
}

}  // namespace

// load() runs in the body, after the initializer list has set m_log, so its failures can already
// be reported.
PermissionStore::PermissionStore(QString filePath, Log log)
    : m_filePath(std::move(filePath)), m_log(std::move(log)) {
    load();
}

QString PermissionStore::siteKey(const QUrl& url) {
    QString key = url.scheme() + QStringLiteral("://") + url.host();
    if (url.port() != -1) key += QLatin1Char(':') + QString::number(url.port());
    return key;
}

// A missing site and a site without this feature both mean the user was never asked, and both
// return nullopt.
std::optional<PermissionAnswer> PermissionStore::answer(const QUrl& origin,
                                                        QWebEnginePage::Feature feature) const {
    const auto site = m_answers.constFind(siteKey(origin));
    if (site == m_answers.constEnd()) return std::nullopt;
    const auto found = site->constFind(featureName(feature));
    if (found == site->constEnd()) return std::nullopt;
    return *found;
}

// operator[] creates the site's inner hash on its first answer; an earlier answer for the same
// feature is overwritten.
void PermissionStore::remember(const QUrl& origin, QWebEnginePage::Feature feature,
                               PermissionAnswer answer) {
    m_answers[siteKey(origin)][featureName(feature)] = answer;
    save();
}

void PermissionStore::forgetSite(const QUrl& url) {
    // The file is written only when something was removed, so forgetting an unknown site touches
    // no file.
    if (m_answers.remove(siteKey(url)) > 0) save();
}

void PermissionStore::load() {
    QFile file(m_filePath);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_log(QStringLiteral("%1 could not be read (%2); no answers remembered")
                  .arg(m_filePath, file.errorString()));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // isObject() is false both after a parse failure and for valid JSON whose top level is an
    // array or a scalar; only the first gives a useful error text.
    if (!document.isObject()) {
        m_log(QStringLiteral("%1 is not a permission file (%2); no answers remembered")
                  .arg(m_filePath, error.errorString()));
        return;
    }
    const QJsonObject sites = document.object();
    for (auto site = sites.begin(); site != sites.end(); ++site) {
        const QJsonObject features = site.value().toObject();
        for (auto feature = features.begin(); feature != features.end(); ++feature) {
            if (const auto answer = answerFromText(feature.value().toString())) {
                m_answers[site.key()][feature.key()] = *answer;
            }
        }
    }
}

// Rebuilds the whole JSON object from m_answers: Allow becomes kAllow, and any other value becomes
// kRefuse.
void PermissionStore::save() const {
    QJsonObject sites;
    for (auto site = m_answers.cbegin(); site != m_answers.cend(); ++site) {
        QJsonObject features;
        for (auto feature = site->cbegin(); feature != site->cend(); ++feature) {
            features.insert(feature.key(),
                            feature.value() == PermissionAnswer::Allow ? kAllow : kRefuse);
        }
        sites.insert(site.key(), features);
    }
    // The profile folder may not exist yet. mkpath's result is ignored, so a failure here shows up
    // only as the open error below.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Written beside and renamed over the old file: a crash or a full disk leaves the old one.
    QSaveFile file(m_filePath);
    // Each step runs only if the one before it succeeded. On any failure the uncommitted temporary
    // file is discarded when the QSaveFile is destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(sites).toJson()) < 0 ||
        !file.commit()) {
        m_log(QStringLiteral("%1 could not be written (%2); the answer holds until the program "
                             "ends")
                  .arg(m_filePath, file.errorString()));
    }
}

}  // namespace browser
