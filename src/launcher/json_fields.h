#pragma once
// Typed access to one object of a design file. Keys are matched without regard to case; each
// failure throws DesignError with the object's place in the file ("form1.json: button
// CandyButton7: missing key \"top\"").
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace launcher {

class JsonFields {
  public:
    // `context` is the place of the object, e.g. "form1.json: window".
    JsonFields(const QJsonObject& object, QString context);

    const QString& context() const { return m_context; }
    bool has(const char* key) const;

    int requireInt(const char* key) const;
    // A whole number that must not be negative (a size).
    int requireSize(const char* key) const;
    std::optional<int> optionalInt(const char* key) const;
    // A 32-bit value given as a number or as a hexadecimal text "0x00BBGGRR".
    std::int32_t requireBits(const char* key) const;
    QString requireString(const char* key) const;
    std::optional<QString> optionalString(const char* key) const;
    bool requireBool(const char* key) const;
    std::optional<bool> optionalBool(const char* key) const;
    double requireNumber(const char* key) const;
    JsonFields requireObject(const char* key) const;
    QJsonArray requireArray(const char* key) const;

    // Rejects keys outside `known`, so that a misspelt key does not go unnoticed.
    void rejectUnknownKeys(std::initializer_list<const char*> known) const;

    [[noreturn]] void fail(const QString& what) const;
    // "key \"<key as written in the file>\" <what>".
    [[noreturn]] void failKey(const char* key, const QString& what) const;

  private:
    QJsonValue value(const char* key) const;  // undefined when absent
    QJsonValue require(const char* key) const;
    [[noreturn]] void wrongType(const char* key, const char* expected) const;

    // The file's spelling of a key, for messages.
    QString spelling(const char* key) const;

    QJsonObject m_object;                 // keys lower-cased
    QHash<QString, QString> m_spellings;  // lower-cased key -> as written, where they differ
    QString m_context;
};

// The top-level object of a design file, or DesignError naming the file.
JsonFields parseDesignDocument(const QString& fileName, const QByteArray& bytes);

}  // namespace launcher
