#include "settings_io.h"

#include "settings_table.h"

#include <QStringView>

namespace telvo {

namespace {

// Never ends a cut text inside a surrogate pair, which would leave half a character.
QString Cut(const QString &text, int length) {
    if (length <= 0 || text.size() <= length)
        return text;
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

// Reads each setting of the table into its model field.
struct Setting_Reader {
    const Ini_Store &Values;

    void operator()(const Setting &setting, QString &field) const {
        field = Cut(Values.Read_String(setting.Section, setting.Name, setting.Default), setting.Cut_Off);
    }
    // A flag is off only when its text is exactly "0".
    void operator()(const Setting &setting, bool &field) const {
        field = Values.Read_String(setting.Section, setting.Name, setting.Default) != QLatin1String("0");
    }
    void operator()(const Setting &setting, std::uint16_t &field) const {
        const auto default_value = static_cast<std::uint16_t>(setting.Default.toInt());
        const auto value =
            static_cast<std::uint16_t>(Values.Read_Integer(setting.Section, setting.Name, default_value));
        field = setting.Cut_Off > 0 && value > setting.Cut_Off ? default_value : value;
    }
    // Items beyond the 64th have no channel to go to and are ignored; an item
    // other than "0" or "1" leaves its channel as it was.
    void operator()(const Setting &setting, Channel_Set &field) const {
        const QString text = Values.Read_String(setting.Section, setting.Name, setting.Default);
        QStringView rest(text);
        for (int channel = 1; channel <= Channel_Count; ++channel) {
            const qsizetype comma = rest.indexOf(u',');
            if (comma < 0)
                break;
            const QStringView item = rest.first(comma);
            if (item == u"0")
                field[channel] = false;
            else if (item == u"1")
                field[channel] = true;
            rest = rest.sliced(comma + 1);
        }
    }
};

// Writes each setting of the table from its model field.
struct Setting_Writer {
    Ini_Store &Values;

    void operator()(const Setting &setting, const QString &field) const {
        Values.Write_String(setting.Section, setting.Name, field);
    }
    void operator()(const Setting &setting, bool field) const {
        Values.Write_String(setting.Section, setting.Name, field ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void operator()(const Setting &setting, std::uint16_t field) const {
        Values.Write_Integer(setting.Section, setting.Name, field);
    }
    void operator()(const Setting &setting, const Channel_Set &field) const {
        QString text;
        text.reserve(2 * Channel_Count);
        for (const bool set : field)
            text += set ? u"1," : u"0,";
        Values.Write_String(setting.Section, setting.Name, text);
    }
};

} // namespace

void Load_Zone_Channels(ID_Record &record, const Ini_Store &values) {
    For_Each_Channel_Setting(record, Setting_Reader{values});
}

void Save_Zone_Channels(const ID_Record &record, Ini_Store &values) {
    For_Each_Channel_Setting(record, Setting_Writer{values});
}

void Load_Settings(Model &model, const Settings_Store &store) {
    For_Each_Setting(model, Setting_Reader{store.Values()});
}

bool Save_Settings(const Model &model, Settings_Store &store, QString *error) {
    For_Each_Setting(model, Setting_Writer{store.Values()});
    return store.Commit(error);
}

} // namespace telvo
