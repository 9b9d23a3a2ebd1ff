/*
 * Starts the view program on settings files and checks what it tells the user through a message
 * recorder and what it leaves on disk. One test makes the settings too large to read. It checks
 * that the user is told at start and at close, and that the file keeps its size and modification
 * time. The other tests check that a second program on the same settings file stops, both within
 * one process and against a separate running process, and that the lock left by a killed process
 * is taken over.
 */
#include "file_bytes.h"
#include "information_recorder.h"

#include "app/view_program.h"
#include "data/model.h"
#include "settings/language_tables.h"
#include "views/main_form.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using namespace telvo::test;

namespace {

// True only when the file opens and every byte is written.
bool Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Loads the message texts of a language into a fresh model, so the tests can build the exact
// messages they expect.
Language_Texts Texts_Of(const QString &language) {
    Model model;
    model.Language = language;
    Set_Language_Texts(model);
    return model.Texts;
}

// Settings naming German as the language, used to see which language messages come in and whether
// the file was rewritten.
const QByteArray German_Settings = "[Settings]\nLANGUAGE=GERMAN\n\n[KESMAR]\nTorvel=SECRET\n";

class Test_View_Program : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Dir;
    QStringList Messages;
    // Collects every message the program shows into Messages, so tests compare texts instead of
    // meeting dialogs.
    Information_Recorder Recorder{Messages};

private slots:
    // Cleared before each test so message counts start at zero.
    void init() { Messages.clear(); }

    // Settings that cannot be read: the user is told at start, and neither a
    // dialog nor the close writes the in-memory defaults over the file.
    void unreadable_settings_are_told_and_never_saved() {
        const QString path = Dir.filePath(QStringLiteral("huge.ini"));
        QVERIFY(Write(path, German_Settings));
        // One byte past 16 MB. The resize pads after the German text, which is why the final check
        // uses startsWith.
        QVERIFY(QFile::resize(path, 16 * 1024 * 1024 + 1));
        // The snapshot is taken before the program starts, so size and nanosecond modification
        // time can show that no write happened.
        struct stat before {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);
        {
            View_Program program(path);
            QVERIFY(program.Running());
            QVERIFY(program.Main_Window()->isVisible());
            // The file was not read, so messages use English texts rather than the file's German.
            const Language_Texts english = Texts_Of(QStringLiteral("ENGLISH"));
            QCOMPARE(Messages,
                     QStringList{english.Lang_Settings_Not_Read + '\n' + path + "\nLarger than 16 MB"});
            // Closing the window is when settings would be saved, and it adds the second message
            // saying they were not.
            program.Main_Window()->close();
            QCOMPARE(Messages.size(), 2);
            QCOMPARE(Messages[1], english.Lang_Settings_Not_Saved + '\n' + path + "\nLarger than 16 MB");
        }
        struct stat after {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QVERIFY(Read(path).startsWith(German_Settings));
    }

    // A second start on the same file says so in the file's language and
    // ends without making a window or saving anything.
    void second_program_on_the_same_file_ends() {
        const QString path = Dir.filePath(QStringLiteral("shared.ini"));
        QVERIFY(Write(path, German_Settings));
        View_Program first(path);
        QVERIFY(first.Running());
        {
            // Destroyed at the end of the block, before the messages are checked.
            const View_Program second(path);
            QVERIFY(!second.Running());
        }
        // The refusal comes in German, so the second program reads the file's language before
        // stopping, and the file's bytes stay the same.
        QCOMPARE(Messages,
                 QStringList{Texts_Of(QStringLiteral("GERMAN")).Lang_Already_Running + '\n' + path});
        QCOMPARE(Read(path), German_Settings);

        // A program on another file runs beside it.
        const View_Program other(Dir.filePath(QStringLiteral("other.ini")));
        QVERIFY(other.Running());
    }

    // The lock holds across processes; the lock of a killed program is taken over.
    void lock_of_another_process_and_stale_lock() {
        const QString path = Dir.filePath(QStringLiteral("process.ini"));
        QVERIFY(Write(path, German_Settings));
        QProcess running;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        running.setProcessEnvironment(environment);
        running.start(QStringLiteral(TELVO_VIEW_PROGRAM), {QStringLiteral("--settings"), path});
        QVERIFY(running.waitForStarted());
        // The child's lock file is the sign that it has started, awaited for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + QStringLiteral(".lock")), 20000);
        {
            const View_Program second(path);
            QVERIFY(!second.Running());
        }
        // Only the refusal message was shown.
        QCOMPARE(Messages.size(), 1);

        running.kill();
        QVERIFY(running.waitForFinished());
        // The killed process leaves its lock file behind, yet the next program runs and shows no
        // further message.
        QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
        const View_Program after_the_crash(path);
        QVERIFY(after_the_crash.Running());
        QCOMPARE(Messages.size(), 1);
    }
};

} // namespace

QTEST_MAIN(Test_View_Program)
#include "test_view_program.moc"
