#pragma once
// Which addresses a page may send the browser to on its own (a redirected new-window request).
#include <QUrl>
#include <QVariant>
#include <optional>

namespace browser {

// The address a page handed over, if the browser may follow it: a valid http or https URL.
// Anything else (file:, data:, javascript:, a non-text value) is refused.
std::optional<QUrl> followableLink(const QVariant& href);

// Where a page's request for a new window leads in this window: the address the request names,
// only when the user started it (a click, a key) and only for http and https. A request a
// script made on its own leads nowhere, so a pop-up storm opens and follows nothing.
std::optional<QUrl> newWindowDestination(const QUrl& requested, bool userInitiated);

}  // namespace browser
