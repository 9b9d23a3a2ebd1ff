#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace telvo {

// The words that stand for the values of an enumeration on the command line,
// in the settings file and in a dialog's choices, in the order they are offered.
template <typename Value, std::size_t Count>
using Name_Table = std::array<std::pair<Value, const char *>, Count>;

// The word of a value; empty for a value the table lacks.
template <typename Value, std::size_t Count>
QString Name_In(const Name_Table<Value, Count> &table, Value value) {
    for (const auto &[known, name] : table) {
        if (known == value)
            return QString::fromLatin1(name);
    }
    return {};
}

// The value a word stands for, if any.
template <typename Value, std::size_t Count>
std::optional<Value> Value_Named(const Name_Table<Value, Count> &table, const QString &name) {
    for (const auto &[value, known] : table) {
        if (name == QLatin1String(known))
            return value;
    }
    return std::nullopt;
}

// Every word of the table, in its order.
template <typename Value, std::size_t Count> QStringList Names_In(const Name_Table<Value, Count> &table) {
    QStringList names;
    for (const auto &value_name : table)
        names += QString::fromLatin1(value_name.second);
    return names;
}

} // namespace telvo
