/*
 * Stress-tests settings saves against sudden death. A helper process saves numbered models in a
 * loop into one settings file, and it is killed at a random moment, again and again. After each
 * kill, Whole_File_Problem reloads the file and compares it with Save_Loop_Model of the number
 * stored in it. The numbers must keep rising, and any leftover temporary copy must carry no group
 * or other permission bits. At the end the leftovers are aged past a minute, and one more save
 * must remove them all.
 */
#include "save_loop_model.h"

#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <utime.h>

using namespace telvo;
using namespace telvo::test;

namespace {

constexpr int Kills = 200;

Model Loaded(const Settings_Store &store) {
    Model model;
    Set_Device_Keys(model);
    Load_Settings(model, store);
    return model;
}

// The settings file is whole: it loads, and every value is that of the one
// save its number names.
QString Whole_File_Problem(const QString &path, int &number) {
    if (!QFile::exists(path))
        return QStringLiteral("the settings file is missing");
    const Settings_Store store(path);
    if (!store.Load_Error().isEmpty())
        return QStringLiteral("the settings file cannot be read: ") + store.Load_Error();
    // An empty file that loads without error is still caught here, before its values are compared.
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("the settings file is empty");
    // A missing number reads as -1. The caller demands a number above the last one, which starts
    // at 0, so such a file fails there even when its values match.
    number = store.Values().Read_Integer(QStringLiteral("Save_Loop"), QStringLiteral("Number"), -1);
    const Model saved = Loaded(store);
    const Model expected = Save_Loop_Model(number);
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (saved.ID_Names[slot] != expected.ID_Names[slot])
            return QStringLiteral("device %1 is not that of save %2").arg(slot).arg(number);
    }
    if (saved.Graph_Titles.Week != expected.Graph_Titles.Week ||
        saved.Access_Password != expected.Access_Password ||
        saved.Administrator_Password != expected.Administrator_Password || saved.To_Hour != expected.To_Hour)
        return QStringLiteral("the file is not whole save %1").arg(number);
    return {};
}

QStringList Temporary_Files(const QString &dir) {
    // Leftover copies sit beside the settings file with a leading dot, so QDir::Hidden is needed
    // to list them on Unix.
    return QDir(dir).entryList({QStringLiteral(".Telvo_View.ini.*")}, QDir::Files | QDir::Hidden);
}

class Test_Kill_Saves : public QObject {
    Q_OBJECT

private slots:
    // A program killed at random moments while it saves never leaves the
    // settings missing, empty, cut or mixed, and never a copy others can read.
    void kill_during_saves() {
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Telvo_View.ini"));
        {
            // Save number 0 is made, and its store dropped, before any helper runs; it sets the
            // floor for the rising-number check.
            Settings_Store first(path);
            QVERIFY(Save_Settings(Save_Loop_Model(0), first));
        }
        // The fixed seed makes each run kill after the same sequence of delays.
        QRandomGenerator random(20240315);
        int last = 0;
        for (int kill = 1; kill <= Kills; ++kill) {
            QProcess saver;
            saver.start(QStringLiteral(TELVO_SAVE_LOOP), {path});
            // Waits for the helper to report that it is saving, so the kill falls in the save loop
            // and not in its start-up.
            QVERIFY(saver.waitForReadyRead(30000));
            QCOMPARE(saver.readLine(), QByteArray("saving\n"));
            QThread::usleep(random.bounded(20000));
            saver.kill();
            QVERIFY(saver.waitForFinished());
            // CrashExit shows that the kill, not a normal exit, ended the helper.
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            int number = 0;
            const QString problem = Whole_File_Problem(path, number);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("after kill %1: %2").arg(kill).arg(problem)));
            // Strictly greater: each round must leave a newer whole save than the one before.
            QVERIFY2(number > last, "a save went back");
            last = number;
            for (const QString &name : Temporary_Files(dir.path())) {
                struct stat status {};
                QCOMPARE(stat(QFile::encodeName(dir.filePath(name)).constData(), &status), 0);
                // 077 masks the group and other permission bits; any one of them set fails.
                QVERIFY2((status.st_mode & 077) == 0, qPrintable(name + " can be read by others"));
            }
        }

        // The copies of killed saves go at the next save once a minute old.
        const QStringList left = Temporary_Files(dir.path());
        qInfo("%d saves, %d kills, %lld temporary files left", last, Kills,
              static_cast<long long>(left.size()));
        for (const QString &name : left) {
            // Access and modification times are both set two minutes back, past the one-minute
            // age.
            const utimbuf two_minutes_ago{time(nullptr) - 120, time(nullptr) - 120};
            QCOMPARE(utime(QFile::encodeName(dir.filePath(name)).constData(), &two_minutes_ago), 0);
        }
        Settings_Store store(path);
        // This save, numbered past every earlier one, must clear the aged copies.
        QVERIFY(Save_Settings(Save_Loop_Model(last + 1), store));
        QCOMPARE(Temporary_Files(dir.path()), QStringList());
    }
};

} // namespace

QTEST_GUILESS_MAIN(Test_Kill_Saves)
#include "test_kill_saves.moc"
