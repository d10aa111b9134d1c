#include "launcher/json_repeated_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <vector>

namespace launcher {
namespace {

struct Container {
    bool isObject = false;
    QSet<QString> keys;     // lower-cased, objects only
    bool expectKey = true;  // objects: the next text is a key
    QString lastKey;        // objects: the key of the value being read
    int index = 0;          // lists: position of the value being read
};

// The end of the text token starting at the quote at `start` (one past its closing quote).
qsizetype endOfText(QByteArrayView json, qsizetype start) {
    qsizetype at = start + 1;
    while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
    return qMin(at + 1, json.size());
}

// The text a token stands for; escapes are rare in keys, so they take Qt's reader.
QString decoded(QByteArrayView token) {
    const QByteArrayView inner = token.sliced(1, qMax<qsizetype>(token.size() - 2, 0));
    if (!inner.contains('\\')) return QString::fromUtf8(inner);
    const QJsonDocument list = QJsonDocument::fromJson("[" + token.toByteArray() + "]");
    return list.array().at(0).toString();
}

// Where the innermost open container lies ("buttons[3]: properties"), from the keys and
// positions of those around it; made only for a report.
QString placeOfInnermost(const std::vector<Container>& open) {
    QString place;
    for (std::size_t depth = 1; depth < open.size(); ++depth) {
        const Container& parent = open[depth - 1];
        if (!parent.isObject) {
            place += QStringLiteral("[%1]").arg(parent.index);
        } else {
            place += place.isEmpty() ? parent.lastKey : QStringLiteral(": ") + parent.lastKey;
        }
    }
    return place;
}

}  // namespace

std::optional<RepeatedKey> findRepeatedKey(QByteArrayView json) {
    std::vector<Container> open;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '{' || c == '[') {
            Container child;
            child.isObject = c == '{';
            open.push_back(std::move(child));
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            open.back().expectKey = true;
            ++open.back().index;
        } else if (c == '"') {
            const qsizetype end = endOfText(json, at);
            if (!open.empty() && open.back().isObject && open.back().expectKey) {
                Container& object = open.back();
                object.lastKey = decoded(json.sliced(at, end - at));
                object.expectKey = false;
                const QString lower = object.lastKey.toLower();
                if (object.keys.contains(lower)) {
                    return RepeatedKey{placeOfInnermost(open), object.lastKey};
                }
                object.keys.insert(lower);
            }
            at = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace launcher
