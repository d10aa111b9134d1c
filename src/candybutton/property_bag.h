#pragma once
// The host's property store: named values with defaults. Keys match without regard to case.
// A value equal to its default is not stored; a missing key reads back as the default given.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace candy {

// A stored font: what the designer chose, independent of any rendering system.
struct FontDesc {
    QString name = QStringLiteral("Tahoma");
    double points = 9.0;
    std::int32_t weight = 400;
    std::int32_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

// A picture object: pixels plus its natural size in HiMetric units (1/100 mm).
struct Picture {
    QImage image;
    QSize himetric;
};
using PicturePtr = std::shared_ptr<const Picture>;

// Absent (std::monostate), a 32-bit integer, a boolean, a text, a font or a picture.
using PropertyValue =
    std::variant<std::monostate, std::int32_t, bool, QString, FontDesc, PicturePtr>;

// Raised when a stored value cannot become the type its key needs; names the key.
class PropertyTypeError : public std::runtime_error {
  public:
    PropertyTypeError(const std::string& key, const std::string& expected)
        : std::runtime_error("stored property \"" + key + "\" is not " + expected), m_key(key) {}
    const std::string& key() const { return m_key; }

  private:
    std::string m_key;
};

class PropertyBag {
  public:
    virtual ~PropertyBag() = default;
    virtual PropertyValue read(const QString& key, const PropertyValue& defaultValue) const = 0;
    virtual void write(const QString& key, const PropertyValue& value,
                       const PropertyValue& defaultValue) = 0;
};

// An in-memory store, used for design data and in tests.
class MemoryPropertyBag : public PropertyBag {
  public:
    PropertyValue read(const QString& key, const PropertyValue& defaultValue) const override {
        const auto it = m_values.find(key.toLower());
        return it == m_values.end() ? defaultValue : it->second;
    }
    void write(const QString& key, const PropertyValue& value,
               const PropertyValue& defaultValue) override {
        if (!std::holds_alternative<std::monostate>(defaultValue) && value == defaultValue) {
            m_values.erase(key.toLower());
        } else {
            m_values[key.toLower()] = value;
        }
    }
    bool contains(const QString& key) const { return m_values.count(key.toLower()) != 0; }
    const std::map<QString, PropertyValue>& values() const { return m_values; }

  private:
    std::map<QString, PropertyValue> m_values;  // keys lower-cased
};

}  // namespace candy
