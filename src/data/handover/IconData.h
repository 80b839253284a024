// What the item detail pop-up shows.
#pragma once

#include "data/Income.h"

namespace vaq {

struct IconData : Object {
    std::string name;
    std::string comment;
    std::string url; ///< the icon's name
    int quality = 0; ///< picks the frame; 0 for none
    int num = 0;

    IconData() = default;
    /// Takes the fields of the same names.
    explicit IconData(const Value& source)
        : name(source["name"].toText())
        , comment(source["comment"].toText())
        , url(source["url"].toText())
        , quality(source["quality"].toInt())
        , num(source["num"].toInt())
    {
    }
    explicit IconData(const ItemInfo& item)
        : IconData(item.toValue())
    {
    }
};

} // namespace vaq
