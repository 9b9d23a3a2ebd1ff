// Settings load, save, load again: the same values. Saving what was loaded
// writes a file that reads back to the same store.
#include "fuzz_folder.h"

#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace telvo;

// Aborts with the name of the value that differs, so the fuzzer keeps the input as a crash; the
// run ends at the first check that fails.
void Check(bool same, const char *what) {
    if (!same) {
        std::fprintf(stderr, "%s differs after a save and a load\n", what);
        std::abort();
    }
}

// Device keys are set on the fresh model before Load_Settings reads the store. Both loads take
// this same order, so the two models can differ only by what their stores hold.
Model Loaded(const Settings_Store &store) {
    Model model;
    Set_Device_Keys(model);
    Load_Settings(model, store);
    return model;
}

// Walks every device slot from 1 to Device_Slots, each zone from 0 and each channel from 1. It
// then checks the graph titles, the day view flags, the passwords and the print hours.
void Compare(const Model &a, const Model &b) {
    Check(a.Language == b.Language, "Language");
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        Check(a.ID_Numbers[slot] == b.ID_Numbers[slot], "ID number");
        Check(a.ID_Names[slot] == b.ID_Names[slot], "ID name");
        const ID_Record &x = a.ID_Records[slot];
        const ID_Record &y = b.ID_Records[slot];
        Check(x.Data_Dir == y.Data_Dir, "Data_Dir");
        for (int zone = 0; zone < Zones_Per_Device; ++zone) {
            Check(x.Zones[zone].Name == y.Zones[zone].Name, "zone name");
            for (int channel = 1; channel <= Channel_Count; ++channel)
                Check(x.Zones[zone].Channels[channel] == y.Zones[zone].Channels[channel], "channel set");
        }
    }
    const Graph_Titles_Record &s = a.Graph_Titles;
    const Graph_Titles_Record &t = b.Graph_Titles;
    Check(s.Day_Tab1 == t.Day_Tab1 && s.Day_Tab2 == t.Day_Tab2 && s.Week == t.Week &&
              s.Week_QF == t.Week_QF && s.Month == t.Month && s.Quarter == t.Quarter,
          "graph title");
    Check(a.Enable_Day_Tab1 == b.Enable_Day_Tab1 && a.Enable_Day_Tab2 == b.Enable_Day_Tab2 &&
              a.Enable_Day_Balance == b.Enable_Day_Balance && a.Sunday_Is_Day_One == b.Sunday_Is_Day_One &&
              a.Monday_Is_Day_One == b.Monday_Is_Day_One,
          "day view flag");
    Check(a.Access_Password == b.Access_Password && a.Administrator_Password == b.Administrator_Password,
          "password");
    Check(a.From_Hour == b.From_Hour && a.To_Hour == b.To_Hour, "print hour");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString path = fuzz::Settings_File(reinterpret_cast<const char *>(data), size);
    Settings_Store store(path);
    const Model first = Loaded(store);
    QString error;
    if (!Save_Settings(first, store, &error)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        std::abort();
    }
    // A second store opened on the same path reads the file that the save wrote, not the first
    // store's values held in memory.
    const Settings_Store again(path);
    Compare(first, Loaded(again));
    // The values read back must serialize to the same text as those of the store that was saved,
    // so the whole file round-trips, not only the fields Compare checks.
    Check(again.Values().Serialize() == store.Values().Serialize(), "the file");
    return 0;
}
