#pragma once
// Which addresses a page may send the browser to on its own (a redirected new-window request).
#include <QUrl>
#include <QVariant>
#include <optional>

namespace browser {

// The address a page handed over, if the browser may follow it: a valid http or https URL.
// Anything else (file:, data:, javascript:, a non-text value) is refused.
std::optional<QUrl> FollowableLink(const QVariant& href);

}  // namespace browser
