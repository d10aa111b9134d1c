#include "launcher/json_repeated_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <vector>

namespace launcher {
namespace {

struct Container {
    bool isObject = false;
    QString place;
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

QString placeOfChild(const std::vector<Container>& open) {
    if (open.empty()) return QString();
    const Container& parent = open.back();
    if (!parent.isObject) return parent.place + QStringLiteral("[%1]").arg(parent.index);
    return parent.place.isEmpty() ? parent.lastKey
                                  : parent.place + QStringLiteral(": ") + parent.lastKey;
}

}  // namespace

std::optional<RepeatedKey> findRepeatedKey(QByteArrayView json) {
    std::vector<Container> open;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '{' || c == '[') {
            Container child;
            child.isObject = c == '{';
            child.place = placeOfChild(open);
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
                if (object.keys.contains(lower)) return RepeatedKey{object.place, object.lastKey};
                object.keys.insert(lower);
            }
            at = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace launcher
