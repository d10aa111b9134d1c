/*
 * Decides which addresses handed over by a page the browser may follow.
 */
#include "browser/engine/link_policy.h"

namespace browser {

std::optional<QUrl> followableLink(const QVariant& href) {
    if (href.typeId() != QMetaType::QString) return std::nullopt;
    // StrictMode refuses malformed text rather than correcting it into some other address.
    const QUrl url(href.toString(), QUrl::StrictMode);
    // An empty host turns down forms such as "http:foo".
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    // Lowercased, so "HTTPS" passes as "https" does.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
    return url;
}

std::optional<QUrl> newWindowDestination(const QUrl& requested, bool userInitiated) {
    if (!userInitiated) return std::nullopt;
    // The request goes back to fully encoded text, so it meets the same checks as a page's href.
    return followableLink(requested.toString(QUrl::FullyEncoded));
}

}  // namespace browser
