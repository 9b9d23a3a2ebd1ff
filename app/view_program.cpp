#include "view_program.h"

#include "program_windows.h"

#include "settings/language_tables.h"
#include "settings/settings_io.h"
#include "views/main_form.h"
#include "views/message_box.h"

namespace telvo {

View_Program::View_Program(const QString &settings_path) : Store(settings_path), Lock(Store.Path()) {
    if (!Lock.Take()) {
        // The message speaks the language of the settings of the program that runs.
        Set_Device_Keys(Data);
        Load_Settings(Data, Store);
        Set_Language_Texts(Data);
        Show_Information(nullptr, Already_Running_Text(Data, Store));
        return;
    }
    Main_Form = std::make_unique<TMain_Form>(Data, Store);
    Windows = std::make_unique<Program_Windows>(*Main_Form, Data, Store);
    Main_Form->show();
    if (!Store.Load_Error().isEmpty())
        Show_Information(Main_Form.get(), Settings_Not_Read_Text(Data, Store));
}

// The windows beside the main window go first: they are its children and
// refer to it.
View_Program::~View_Program() {
    Windows.reset();
    Main_Form.reset();
}

} // namespace telvo
