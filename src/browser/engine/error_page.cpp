/*
 * Builds the HTML page shown in place of one that failed to load, naming the address and the
 * reason.
 */
#include "browser/engine/error_page.h"

namespace browser {

QString errorPageHtml(const QUrl& address, const QString& reason) {
    // Both parts are HTML-escaped before they go into %1 and %2, so a reason holding "<b>" shows
    // as text.
    const QString where = address.toDisplayString().toHtmlEscaped();
    const QString why = reason.toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>无法打开网页</title>"
               "</head><body style=\"font-family: sans-serif; margin: 2em\">"
               "<h1 style=\"font-size: 1.3em\">无法打开网页</h1>"
               "<p>地址：<span id=\"address\">%1</span></p>"
               "<p>原因：<span id=\"reason\">%2</span></p></body></html>")
        .arg(where, why);
}

}  // namespace browser
