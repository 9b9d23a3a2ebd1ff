// Last selections: restore, save, restore again gives the same rows on every
// page (dates, texts, zones, months and quarters; devices by their numbers).
#include "fuzz_folder.h"

#include "data/device_lookup.h"
#include "settings/last_viewed.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <QDate>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace telvo;

const QDate Today(2024, 3, 15);

void Check(bool same, const char *what, int k) {
    if (!same) {
        std::fprintf(stderr, "%s of row %d differs after a save and a restore\n", what, k);
        std::abort();
    }
}

Model Restored(const Settings_Store &store) {
    Model model;
    Set_Device_Keys(model);
    Load_Settings(model, store);
    Load_Last_Viewed(model, store, Today);
    return model;
}

// What the main window's rows hold after the restore: the devices and zones it restored.
Last_Viewed_Rows Rows_Of(const Model &model) {
    Last_Viewed_Rows rows;
    rows.Device_Texts = model.Row_ID_Names;
    rows.Zone_Indexes = model.Row_Zone_Indexes;
    return rows;
}

void Compare(const Model &a, const Model &b) {
    for (int k = 1; k <= Rows_Per_View; ++k) {
        Check(a.Day_Date_Texts[k] == b.Day_Date_Texts[k] && a.Day_Dates[k] == b.Day_Dates[k], "day", k);
        Check(a.Week_Date_Texts[k] == b.Week_Date_Texts[k] && a.Week_Dates[k] == b.Week_Dates[k], "week", k);
        Check(a.Month_Results[k].Month == b.Month_Results[k].Month &&
                  a.Month_Results[k].Year == b.Month_Results[k].Year,
              "month", k);
        Check(a.Quarter_Results[k].Period == b.Quarter_Results[k].Period &&
                  a.Quarter_Results[k].Year == b.Quarter_Results[k].Year,
              "quarter", k);
        for (std::size_t page = 0; page < Row_Page_Count; ++page) {
            // A device is stored by its number and restored as the name of the
            // slot with that number: a name no slot carries comes back as that
            // of a slot numbered 0.
            const QString restored =
                ID_Name_Of_Number(a, ID_Number_Of_Name(a, a.Row_ID_Names[page][k])).left(Max_ID_Name);
            Check(b.Row_ID_Names[page][k] == restored, "device", k);
            Check(a.Row_Zone_Indexes[page][k] == b.Row_Zone_Indexes[page][k], "zone", k);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString path = fuzz::Settings_File(reinterpret_cast<const char *>(data), size);
    Settings_Store store(path);
    const Model first = Restored(store);
    QString error;
    if (!Save_Last_Viewed(first, Rows_Of(first), store, &error)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        std::abort();
    }
    Compare(first, Restored(Settings_Store(path)));
    return 0;
}
