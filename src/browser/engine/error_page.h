#pragma once
// The page shown in place of one that could not be loaded.
#include <QString>
#include <QUrl>

namespace browser {

// HTML naming the address that failed and why; both are escaped, so neither can add markup.
QString errorPageHtml(const QUrl& address, const QString& reason);

}  // namespace browser
