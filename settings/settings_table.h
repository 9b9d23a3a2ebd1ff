#pragma once

#include "data/model.h"

#include <QString>

#include <array>
#include <cstdint>
#include <type_traits>

namespace telvo {

// One stored setting: where it lives in the file, its default as stored
// text and how far a read value is kept. Its type is the type of the model
// field it belongs to: QString (text), bool (flag), std::uint16_t (number,
// stored as unsigned 16-bit) or Channel_Set (the 64-item channel text).
struct Setting {
    QString Section;
    QString Name;
    QString Default;
    // Texts: the longest text kept (longer ones are cut); numbers: the largest
    // value kept (larger ones give the default); 0: no cut-off.
    int Cut_Off = 0;
};

using Channel_Set = One_Based<bool, Channel_Count>;

// The channel sets of zones 0..5 of one device record, in the order they are
// loaded and saved: visit(setting, field) for each.
template <typename Record, typename Visit> void For_Each_Channel_Setting(Record &record, Visit &&visit) {
    static const std::array<QString, Zones_Per_Device> suffixes = {
        QStringLiteral("_Total"),     QStringLiteral("_Zone1_def"), QStringLiteral("_Zone2_def"),
        QStringLiteral("_Zone3_def"), QStringLiteral("_Zone4_def"), QStringLiteral("_Zone5_def"),
    };
    for (int zone = 0; zone < Zones_Per_Device; ++zone)
        visit(Setting{record.Key, record.Key + suffixes[zone], {}}, record.Zones[zone].Channels);
}

// The settings table: every setting of the settings file with its model field,
// in the order they are loaded and saved. Model is Model or const Model;
// visit(setting, field) is called once per setting.
template <typename Model_Type, typename Visit> void For_Each_Setting(Model_Type &model, Visit &&visit) {
    static_assert(std::is_same_v<std::remove_const_t<Model_Type>, Model>);
    const QString settings = QStringLiteral("Settings");
    const QString graph_titles = QStringLiteral("Graph_Titles");
    const QString day_view = QStringLiteral("Day_View_Settings");
    const QString passwords = QStringLiteral("KESMAR");
    const QString print = QStringLiteral("Print_Setting");
    const QString series = QStringLiteral("Series_Export");
    const QString view_options = QStringLiteral("View_Options");

    visit(Setting{settings, QStringLiteral("LANGUAGE"), QStringLiteral("ENGLISH")}, model.Language);

    for (int slot = 1; slot <= Device_Slots; ++slot) {
        auto &record = model.ID_Records[slot];
        const QString &key = record.Key;
        visit(Setting{key, key, QStringLiteral("0")}, model.ID_Numbers[slot]);
        visit(Setting{key, key + QStringLiteral("_Name"), {}, Max_ID_Name}, model.ID_Names[slot]);
        visit(Setting{key, key + QStringLiteral("_Data_Dir"), {}}, record.Data_Dir);
        for (int zone = 1; zone < Zones_Per_Device; ++zone)
            visit(Setting{key, key + QStringLiteral("_Zone%1").arg(zone), Default_Zone_Name(zone),
                          Max_Zone_Name},
                  record.Zones[zone].Name);
        For_Each_Channel_Setting(record, visit);
    }

    auto &titles = model.Graph_Titles;
    visit(Setting{graph_titles, QStringLiteral("Day_Tab1"), {}}, titles.Day_Tab1);
    visit(Setting{graph_titles, QStringLiteral("Day_Tab2"), {}}, titles.Day_Tab2);
    visit(Setting{graph_titles, QStringLiteral("Week"), {}}, titles.Week);
    visit(Setting{graph_titles, QStringLiteral("Week_QF"), {}}, titles.Week_QF);
    visit(Setting{graph_titles, QStringLiteral("Month"), {}}, titles.Month);
    visit(Setting{graph_titles, QStringLiteral("Quarter"), {}}, titles.Quarter);

    const QString off = QStringLiteral("0");
    visit(Setting{day_view, QStringLiteral("Enable_Day_Tab1"), off}, model.Enable_Day_Tab1);
    visit(Setting{day_view, QStringLiteral("Enable_Day_Tab2"), off}, model.Enable_Day_Tab2);
    visit(Setting{day_view, QStringLiteral("Enable_Day_Balance"), off}, model.Enable_Day_Balance);
    visit(Setting{day_view, QStringLiteral("Sunday_Is_Day_One"), off}, model.Sunday_Is_Day_One);
    visit(Setting{day_view, QStringLiteral("Monday_Is_Day_One"), QStringLiteral("1")},
          model.Monday_Is_Day_One);

    visit(Setting{passwords, QStringLiteral("Torvel"), QStringLiteral("KIPO")}, model.Access_Password);
    visit(Setting{passwords, QStringLiteral("Drumo"), QStringLiteral("TOLVARIXEN")},
          model.Administrator_Password);

    // An hour past 24 would point the day chart past the end of the day.
    visit(Setting{print, QStringLiteral("From_Hour"), QStringLiteral("8"), 24}, model.From_Hour);
    visit(Setting{print, QStringLiteral("To_Hour"), QStringLiteral("22"), 24}, model.To_Hour);

    auto &choice = model.Series_Choice;
    visit(Setting{series, QStringLiteral("From"), {}}, choice.From);
    visit(Setting{series, QStringLiteral("To"), {}}, choice.To);
    visit(Setting{series, QStringLiteral("Devices"), {}}, choice.Devices);
    // A zone past 5 is no zone: the Total zone instead.
    visit(Setting{series, QStringLiteral("Zone"), QStringLiteral("0"), Zones_Per_Device - 1}, choice.Zone);
    visit(Setting{series, QStringLiteral("Step"), QStringLiteral("day")}, choice.Step);
    visit(Setting{series, QStringLiteral("Format"), QStringLiteral("csv")}, choice.Format);
    visit(Setting{series, QStringLiteral("File"), {}}, choice.File);

    visit(Setting{view_options, QStringLiteral("Refresh_Today"), QStringLiteral("1")}, model.Refresh_Today);
}

} // namespace telvo
