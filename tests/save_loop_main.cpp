// Saves the settings file named on the command line over and over, each save
// with the next number, until it is killed. Says "saving" once the first save
// is done. The kill test starts and kills it.
#include "save_loop_model.h"

#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    telvo::Settings_Store store(arguments[1]);
    int n = store.Values().Read_Integer(QStringLiteral("Save_Loop"), QStringLiteral("Number"), 0);
    for (bool told = false;; told = true) {
        store.Values().Write_Integer(QStringLiteral("Save_Loop"), QStringLiteral("Number"), ++n);
        QString error;
        if (!telvo::Save_Settings(telvo::test::Save_Loop_Model(n), store, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (!told) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
