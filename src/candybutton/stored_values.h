#pragma once
// Reading one stored property as the type its member needs. A missing key (or an absent
// value) gives the default; a value of another type raises PropertyTypeError naming the key.
#include <QString>
#include <cstdint>

#include "candybutton/property_bag.h"

namespace candy {

std::int32_t readStoredInt32(const PropertyBag& bag, const QString& key, std::int32_t defaultValue);
bool readStoredBool(const PropertyBag& bag, const QString& key, bool defaultValue);
QString readStoredText(const PropertyBag& bag, const QString& key, const QString& defaultValue);
FontDesc readStoredFont(const PropertyBag& bag, const QString& key, const FontDesc& defaultValue);
// A stored "no picture" comes back as a null pointer.
PicturePtr readStoredPicture(const PropertyBag& bag, const QString& key,
                             const PicturePtr& defaultValue);

}  // namespace candy
