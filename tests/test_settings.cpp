/*
 * Tests the INI reader and writer, the settings store that loads and commits a file, and the
 * mapping between the model and named settings. Ini_Store is used directly for escaping,
 * case-insensitive names, loose and hostile input, and strict integer parsing. Settings_Store is
 * driven against real files to check the saved file's permissions, that the replacement is atomic,
 * behaviour on a full disk, and refusal to overwrite a file it could not load. Load_Settings and
 * Save_Settings are checked for defaults, flag and number rules, cut names, channel lists, round
 * trips, and byte-exact output against stored fixture files. Every model is built in the same
 * order: device keys first, then settings loaded from a store.
 */
#include "settings/ini_store.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include "full_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace telvo;
using namespace telvo::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to callers.
QByteArray Read_File(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written.
bool Write_File(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A model as start-up has it when the settings are loaded.
Model Loaded(const Settings_Store &store) {
    // Device keys are set before loading, the same order used wherever a model is loaded in these
    // tests.
    Model model;
    Set_Device_Keys(model);
    Load_Settings(model, store);
    return model;
}

QList<int> Set_Channels(const Zone_Record &zone) {
    QList<int> set;
    // Channels are numbered 1 to Channel_Count inclusive, and index 0 is never looked at; the
    // result is in ascending order.
    for (int c = 1; c <= Channel_Count; ++c) {
        if (zone.Channels[c])
            set.append(c);
    }
    return set;
}

} // namespace

class Test_Settings : public QObject {
    Q_OBJECT

private slots:
    void iniRoundTripsAwkwardValues();
    void iniMatchesNamesCaseInsensitively();
    void iniParsesLooseInput();
    void iniSurvivesHostileInput();
    void readInteger_data();
    void readInteger();
    void saveIsAtomicAndPrivate();
    void failedSaveKeepsPreviousFile();
    void failedLoadIsNeverOverwritten_data();
    void failedLoadIsNeverOverwritten();
    void defaultPath();

    void freshStoreGivesDefaults();
    void flagRule_data();
    void flagRule();
    void numbersAndHours_data();
    void numbersAndHours();
    void namesAreCut();
    void channelTexts_data();
    void channelTexts();
    void saveWritesEverythingAndKeepsOtherSections();
    void saveSettingsReportsFailure();
    void savedFileIsPinned_data();
    void savedFileIsPinned();
};

void Test_Settings::iniRoundTripsAwkwardValues() {
    const QStringList values = {
        QStringLiteral("C:\\data\\new\\"), QStringLiteral("line one\r\nline two\n"),
        QStringLiteral("a=b=c"),           QStringLiteral(" padded "),
        QStringLiteral("\\r is not a CR"), QStringLiteral(";not a comment"),
        QStringLiteral("[not a section]"), QString(),
        QStringLiteral("Zoné ümlaut €"),
    };
    Ini_Store store;
    for (int i = 0; i < values.size(); ++i)
        store.Write_String(QStringLiteral("S"), QStringLiteral("V%1").arg(i), values[i]);

    const QByteArray file = store.Serialize();
    // Backslashes are doubled, so the stored text can be told apart from escape sequences.
    QVERIFY(file.contains("V0=C:\\\\data\\\\new\\\\\n"));
    QVERIFY(file.contains("V1=line one\\r\\nline two\\n\n"));
    // Nine values plus the section header give ten lines, because CR and LF inside values are
    // escaped and never break a line.
    QCOMPARE(file.count('\n'), values.size() + 1);

    // Read back with "missing" as the default, so the empty value must come back empty: a present
    // empty value differs from an absent one.
    Ini_Store read;
    read.Parse(file);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(
            read.Read_String(QStringLiteral("S"), QStringLiteral("V%1").arg(i), QStringLiteral("missing")),
            values[i]);
}

void Test_Settings::iniMatchesNamesCaseInsensitively() {
    Ini_Store store;
    store.Parse("[settings]\nlanguage=DUTCH\n[Other]\nx=1\n");
    // Section and key lookup ignore case.
    QCOMPARE(store.Read_String(QStringLiteral("SETTINGS"), QStringLiteral("Language"), {}),
             QStringLiteral("DUTCH"));

    // A write replaces the value and gives the names the program's spelling.
    store.Write_String(QStringLiteral("Settings"), QStringLiteral("LANGUAGE"), QStringLiteral("FRENCH"));
    // The value keeps its place in the section, sections are separated by one blank line, and
    // there is none after the last.
    QCOMPARE(store.Serialize(), QByteArray("[Settings]\nLANGUAGE=FRENCH\n\n[Other]\nx=1\n"));
}

void Test_Settings::iniParsesLooseInput() {
    Ini_Store store;
    // A UTF-8 byte order mark, CRLF endings and a last line without a newline are all accepted.
    store.Parse("\xEF\xBB\xBF"
                "orphan=before any section\r\n"
                "; a comment=with equals\r\n"
                "\r\n"
                "[A]\r\n"
                "  name = value \r\n"
                "no equals sign\n"
                "=no name\n"
                "dup=first\n"
                "dup=second\n"
                "[broken\n"
                "lost=1\n"
                "[]\n"
                "lost2=1\n"
                " [ B ] \n"
                "empty=\n"
                "[a]\n"
                "late=yes");
    // Key and trimmed header names are kept; values keep their inner spaces; lines before any
    // section, comments, lines without '=' and empty keys are dropped; a duplicate keeps the last
    // value; lines after a malformed or empty header are lost until the next valid one; "[a]"
    // merges into the earlier "[A]" and renames it.
    QCOMPARE(store.Serialize(), QByteArray("[a]\n"
                                           "name= value \n"
                                           "dup=second\n"
                                           "late=yes\n"
                                           "\n"
                                           "[B]\n"
                                           "empty=\n"));
}

void Test_Settings::iniSurvivesHostileInput() {
    // Binary bytes, invalid UTF-8 and NULs among good lines.
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919) % 256));
    Ini_Store store;
    // The explicit length keeps the two high bytes, and the NUL and 'x' are appended after them,
    // so the value holds bytes past a NUL.
    QByteArray bad("bad=\xFF\xFE", 6);
    bad += '\0';
    bad += "x\n";
    // The two "[S]" headers fall into one section, and the good line is found between blocks of
    // binary noise.
    store.Parse(noise + "\n[S]\ngood=1\n" + noise + "\n[S]\n" + bad);
    QCOMPARE(store.Read_Integer(QStringLiteral("S"), QStringLiteral("good"), 0), 1);
    QVERIFY(store.Read_String(QStringLiteral("S"), QStringLiteral("bad"), {}).endsWith(QStringLiteral("x")));

    // Megabytes: one huge value and a quarter million distinct names.
    QByteArray big = "[S]\nhuge=" + QByteArray(4 * 1024 * 1024, 'x') + "\n";
    for (int i = 0; i < 250000; ++i)
        big += "n" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    store.Parse(big);
    QCOMPARE(store.Read_String(QStringLiteral("S"), QStringLiteral("huge"), {}).size(), 4 * 1024 * 1024);
    // The key was written as "n249999"; lookup finds it in upper case among a quarter million
    // names.
    QCOMPARE(store.Read_Integer(QStringLiteral("S"), QStringLiteral("N249999"), 0), 249999);
}

void Test_Settings::readInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Only an optional sign followed by ASCII digits within int range is a number; anything else
    // gives the caller's default, which is -1 here.
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("plus") << "+42" << 42;
    QTest::newRow("minus") << "-42" << -42;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    // One past INT_MAX does not wrap; it is rejected.
    QTest::newRow("too large") << "2147483648" << -1;
    QTest::newRow("too small") << "-2147483649" << -1;
    QTest::newRow("huge") << QString(5000, u'9') << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("sign only") << "-" << -1;
    QTest::newRow("leading blank") << " 42" << -1;
    QTest::newRow("trailing blank") << "42 " << -1;
    QTest::newRow("hexadecimal") << "0x10" << -1;
    QTest::newRow("dollar hex") << "$10" << -1;
    QTest::newRow("exponent") << "1e3" << -1;
    QTest::newRow("letters") << "abc" << -1;
    // Arabic-Indic digits are not ASCII digits and are rejected.
    QTest::newRow("other digits") << QStringLiteral("\u0664\u0662") << -1;
}

void Test_Settings::readInteger() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    Ini_Store store;
    store.Write_String(QStringLiteral("S"), QStringLiteral("N"), text);
    QCOMPARE(store.Read_Integer(QStringLiteral("S"), QStringLiteral("N"), -1), expected);
    // A missing key and a missing section both return the default given.
    QCOMPARE(store.Read_Integer(QStringLiteral("S"), QStringLiteral("missing"), 5), 5);
    QCOMPARE(store.Read_Integer(QStringLiteral("missing"), QStringLiteral("N"), 6), 6);
}

void Test_Settings::saveIsAtomicAndPrivate() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Telvo_View.ini"));
    QVERIFY(Write_File(path, "[Old]\nx=1\n"));
    // The old file is world-readable, so the mode check below shows that the save sets the mode
    // itself rather than keeping it.
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

    Settings_Store store(path);
    QVERIFY(store.Load_Error().isEmpty());
    store.Values().Write_Integer(QStringLiteral("New"), QStringLiteral("y"), 2);
    QString error;
    // Commit adds the new section after the existing one and keeps the old content.
    QVERIFY2(store.Commit(&error), qPrintable(error));
    QCOMPARE(Read_File(path), QByteArray("[Old]\nx=1\n\n[New]\ny=2\n"));
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    // Owner read and write only.
    QCOMPARE(status.st_mode & 0777, 0600u);
    // No temporary or backup file is left next to the saved one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Telvo_View.ini")});

    // A missing file is an empty store that can be saved; so is an empty file.
    Settings_Store absent(dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(absent.Load_Error().isEmpty());
    QCOMPARE(absent.Values().Serialize(), QByteArray());
    QVERIFY(absent.Commit());
    // Same path as above, which Commit has just created empty, so this covers the empty-file case.
    Settings_Store empty(dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(empty.Load_Error().isEmpty());
    QVERIFY(empty.Commit());
}

void Test_Settings::failedSaveKeepsPreviousFile() {
    // A settings file of a few KB on a full file system: the write fails, the
    // save says why, and the previous file is whole.
    Full_Folder full;
    const QByteArray previous = "[Settings]\nLANGUAGE=GERMAN\n\n[ID1]\nID1_Name=Main Entrance\n";
    // The file is placed before Fill, since a full folder has no room for it afterwards.
    QVERIFY(full.Put(QStringLiteral("Telvo_View.ini"), previous));
    const QString path = full.File(QStringLiteral("Telvo_View.ini"));
    Settings_Store store(path);
    Model model = Loaded(store);
    model.ID_Names[1] = QStringLiteral("Garden Shop");
    // The model is loaded and changed before the folder fills, so only the save meets the full
    // disk.
    full.Fill();
    QString error;
    QVERIFY(!Save_Settings(model, store, &error));
    // The expected errno comes from Full_Folder's kind of file system; the message is the system's
    // text for it.
    QCOMPARE(error, QString::fromLocal8Bit(strerror(full.Is_Tmpfs() ? ENOSPC : EFBIG)));
    QCOMPARE(Read_File(path), previous);
    // Filtered to names containing "Telvo_View", so a failed save leaves no temporary file behind.
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Telvo_View")),
             QStringList{QStringLiteral("Telvo_View.ini")});
}

void Test_Settings::failedLoadIsNeverOverwritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory") << "directory"
                               << "Not a regular file";
    // If a FIFO were opened for reading with no writer, the open would block.
    QTest::newRow("FIFO, never opened") << "fifo"
                                        << "Not a regular file";
    // The link is followed, so the store sees a character device.
    QTest::newRow("device") << "device"
                            << "Not a regular file";
    // The file is only extended with truncate to one byte over Size_Limit, so no real 16 MB is
    // written.
    QTest::newRow("over 16 MB") << "huge"
                                << "Larger than 16 MB";
    // Mode 0200 leaves the owner able to write but not to read.
    QTest::newRow("no permission") << "unreadable" << QString::fromLocal8Bit(strerror(EACCES));
}

void Test_Settings::failedLoadIsNeverOverwritten() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Telvo_View.ini"));
    const QByteArray content = "[ID1]\nID1_Name=Main Entrance\n";
    const QByteArray local = QFile::encodeName(path);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(local.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QVERIFY(Write_File(path, content));
        if (kind == QLatin1String("huge"))
            QCOMPARE(truncate(local.constData(), Settings_Store::Size_Limit + 1), 0);
        if (kind == QLatin1String("unreadable"))
            QCOMPARE(chmod(local.constData(), 0200), 0);
    }
    // Taken before the load, so inode, size and modification time show whether the failed save
    // touched the file.
    struct stat before {};
    QCOMPARE(stat(local.constData(), &before), 0);

    // Root reads a file of mode 0200 all the same, so as root the store is
    // loaded and saved as the unprivileged user "nobody", who may pass
    // through the folder but not read the file.
    const bool as_root = ::geteuid() == 0;
    if (as_root) {
        QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        QCOMPARE(::seteuid(65534), 0);
    }
    Settings_Store store(path);
    const QByteArray loaded = store.Values().Serialize();
    Model model = Loaded(store);
    QString error;
    const bool saved = Save_Settings(model, store, &error);
    // Privileges come back before any QCOMPARE below, because a failing compare returns from the
    // slot and would leave the process running as the other user.
    if (as_root)
        QCOMPARE(::seteuid(0), 0);
    QCOMPARE(store.Load_Error(), reason);
    // A failed load leaves the store empty rather than partly filled.
    QCOMPARE(loaded, QByteArray());
    // The model keeps its defaults when the file could not be read.
    QCOMPARE(model.Access_Password, QStringLiteral("KIPO"));
    QVERIFY(!saved);
    QCOMPARE(error, reason);
    struct stat after {};
    QCOMPARE(stat(local.constData(), &after), 0);
    // The same inode shows the file was not replaced by a rename; size and time show it was not
    // rewritten.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // Once the file reads again, saving works again.
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().rmdir(path));
    else
        QVERIFY(QFile::remove(path));
    QVERIFY(Write_File(path, content));
    // Reload clears the earlier load error, and the next save succeeds.
    QVERIFY(store.Reload());
    QVERIFY(store.Load_Error().isEmpty());
    QVERIFY2(Save_Settings(Loaded(store), store, &error), qPrintable(error));
    QCOMPARE(Loaded(Settings_Store(path)).ID_Names[1], QStringLiteral("Main Entrance"));
}

void Test_Settings::defaultPath() {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // An absolute XDG_CONFIG_HOME is used as the directory.
    qputenv("XDG_CONFIG_HOME", "/config/home");
    QCOMPARE(Settings_Store::Default_Path(), QStringLiteral("/config/home/Telvo_View.ini"));
    // A relative value is ignored, and the path falls back to ~/.config, the same as when the
    // variable is unset.
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    QCOMPARE(Settings_Store::Default_Path(), QDir::homePath() + QStringLiteral("/.config/Telvo_View.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(Settings_Store::Default_Path(), QDir::homePath() + QStringLiteral("/.config/Telvo_View.ini"));
    // Restores the variable so later tests see the environment they started with.
    qputenv("XDG_CONFIG_HOME", saved);

    // Commit creates the missing directory of the file.
    QTemporaryDir dir;
    // Two missing directory levels above the file.
    const QString path = dir.filePath(QStringLiteral("a/b/Telvo_View.ini"));
    Settings_Store store(path);
    store.Values().Write_Integer(QStringLiteral("S"), QStringLiteral("x"), 1);
    QString error;
    QVERIFY2(store.Commit(&error), qPrintable(error));
    QCOMPARE(Settings_Store(path).Values().Read_Integer(QStringLiteral("S"), QStringLiteral("x"), 0), 1);
}

void Test_Settings::freshStoreGivesDefaults() {
    QTemporaryDir dir;
    // No file at this path, so every field shows its built-in default.
    const Model model = Loaded(Settings_Store(dir.filePath(QStringLiteral("none.ini"))));
    QCOMPARE(model.Language, QStringLiteral("ENGLISH"));
    // Device slots and channels count from 1; zone 0 is skipped for the name check because only
    // zones 1 and up get "Zone N" names.
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        QCOMPARE(int(model.ID_Numbers[slot]), 0);
        QVERIFY(model.ID_Names[slot].isEmpty());
        const ID_Record &record = model.ID_Records[slot];
        QVERIFY(record.Data_Dir.isEmpty());
        for (int zone = 0; zone < Zones_Per_Device; ++zone) {
            QVERIFY(Set_Channels(record.Zones[zone]).isEmpty());
            if (zone > 0)
                QCOMPARE(record.Zones[zone].Name, QStringLiteral("Zone %1").arg(zone));
        }
    }
    QCOMPARE(model.Graph_Titles.Day_Tab1, QString());
    QCOMPARE(model.Graph_Titles.Quarter, QString());
    QVERIFY(!model.Enable_Day_Tab1);
    QVERIFY(!model.Enable_Day_Tab2);
    QVERIFY(!model.Enable_Day_Balance);
    QVERIFY(!model.Sunday_Is_Day_One);
    QVERIFY(model.Monday_Is_Day_One);
    QCOMPARE(model.Access_Password, QStringLiteral("KIPO"));
    QCOMPARE(model.Administrator_Password, QStringLiteral("TOLVARIXEN"));
    QCOMPARE(int(model.From_Hour), 8);
    QCOMPARE(int(model.To_Hour), 22);
    QVERIFY(model.Refresh_Today);
}

void Test_Settings::flagRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Only the exact text "0" is false; empty, "00" and " 0" all read as true.
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("00") << "00" << true;
    QTest::newRow("blank 0") << " 0" << true;
}

void Test_Settings::flagRule() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    Settings_Store store(dir.filePath(QStringLiteral("s.ini")));
    // Written under a lower-case section name, so the load's case-insensitive lookup is also
    // exercised.
    for (const char *name : {"Enable_Day_Tab1", "Enable_Day_Tab2", "Enable_Day_Balance", "Sunday_Is_Day_One",
                             "Monday_Is_Day_One"})
        store.Values().Write_String(QStringLiteral("day_view_settings"), QLatin1String(name), text);
    const Model model = Loaded(store);
    QCOMPARE(model.Enable_Day_Tab1, expected);
    QCOMPARE(model.Enable_Day_Tab2, expected);
    QCOMPARE(model.Enable_Day_Balance, expected);
    QCOMPARE(model.Sunday_Is_Day_One, expected);
    QCOMPARE(model.Monday_Is_Day_One, expected);
}

void Test_Settings::numbersAndHours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id_number");
    QTest::addColumn<int>("from_hour");
    // An unreadable number gives 0 for the device number and 8 for the hour; To_Hour is not
    // written and stays 22.
    QTest::newRow("abc") << "abc" << 0 << 8;
    QTest::newRow("9") << "9" << 9 << 9;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("24") << "24" << 24 << 24;
    QTest::newRow("25") << "25" << 25 << 8;
    QTest::newRow("999") << "999" << 999 << 8;
    // 65545 is 65536 + 9, so the device number keeps the low 16 bits, 9. The hour cut the same way
    // is 9, within range.
    QTest::newRow("low 16 bits") << "65545" << 9 << 9;
    // -1 as 16 bits is 65535; the hour rejects it as over 24 and falls back to 8.
    QTest::newRow("-1") << "-1" << 65535 << 8;
    // Beyond int range the text fails to parse at all, so the device number is 0, not the 9 its
    // low bits would give.
    QTest::newRow("beyond 32 bits") << "4294967305" << 0 << 8;
}

void Test_Settings::numbersAndHours() {
    QFETCH(QString, text);
    QFETCH(int, id_number);
    QFETCH(int, from_hour);
    QTemporaryDir dir;
    Settings_Store store(dir.filePath(QStringLiteral("s.ini")));
    store.Values().Write_String(QStringLiteral("ID3"), QStringLiteral("ID3"), text);
    store.Values().Write_String(QStringLiteral("Print_Setting"), QStringLiteral("From_Hour"), text);
    const Model model = Loaded(store);
    // Device 3's number is stored under a key equal to its section name.
    QCOMPARE(int(model.ID_Numbers[3]), id_number);
    // Hours 0 to 24 are kept; anything else falls back to the default 8.
    QCOMPARE(int(model.From_Hour), from_hour);
    QCOMPARE(int(model.To_Hour), 22);
}

void Test_Settings::namesAreCut() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    Settings_Store store(path);
    // Device names are cut to 40 UTF-16 units and zone names to 30.
    const QString long_name = QStringLiteral("N").repeated(50);
    store.Values().Write_String(QStringLiteral("ID1"), QStringLiteral("ID1_Name"), long_name);
    store.Values().Write_String(QStringLiteral("ID2"), QStringLiteral("ID2_Zone3"),
                                QStringLiteral("Z").repeated(35));
    // A character outside the basic plane straddling the cut is dropped whole.
    store.Values().Write_String(QStringLiteral("ID4"), QStringLiteral("ID4_Name"),
                                QStringLiteral("a").repeated(39) + QStringLiteral("\U0001F600b"));

    const Model model = Loaded(store);
    QCOMPARE(model.ID_Names[1], long_name.left(40));
    QCOMPARE(model.ID_Records[2].Zones[3].Name, QStringLiteral("Z").repeated(30));
    // The emoji would occupy units 40 and 41, so cutting at 40 would split the surrogate pair; it
    // is dropped whole, leaving 39 characters.
    QCOMPARE(model.ID_Names[4], QStringLiteral("a").repeated(39));

    // Saving writes the already-cut name, so the file no longer holds the long one.
    QVERIFY(Save_Settings(model, store));
    QCOMPARE(Settings_Store(path).Values().Read_String(QStringLiteral("ID1"), QStringLiteral("ID1_Name"), {}),
             long_name.left(40));
}

void Test_Settings::channelTexts_data() {
    // Every case starts from channels 2, 3 and 64 set, so "left as it was" shows.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    // Every zone starts with channels 2, 3 and 64 set, so items that are ignored leave visible
    // bits behind.
    const QList<int> before = {2, 3, 64};
    // Only comma-terminated items count, so the final "0" does not clear channel 3; "1" sets
    // channel 1 and channel 2 was already set.
    QTest::newRow("final item without comma") << "1,1,0" << QList<int>{1, 2, 3, 64};
    // "x" is neither 0 nor 1 and leaves channel 2 as it was.
    QTest::newRow("unknown item") << "1,x,1," << QList<int>{1, 2, 3, 64};
    QTest::newRow("clears") << "0,0,0," << QList<int>{64};
    QTest::newRow("empty") << "" << before;
    QTest::newRow("no comma") << "1" << before;
    // " 1" and "1 " are unknown items and leave channels 1 and 2 alone; only "0," clears channel
    // 3.
    QTest::newRow("blanks are not items") << " 1,1 ,0," << QList<int>{2, 64};
    // Empty items keep their position, so the "1," is the third item and sets channel 3.
    QTest::newRow("empty items") << ",,1," << QList<int>{2, 3, 64};
    QList<int> all;
    for (int c = 1; c <= Channel_Count; ++c)
        all.append(c);
    QTest::newRow("64 items") << QStringLiteral("1,").repeated(64) << all;
    QTest::newRow("items beyond 64 ignored")
        << QStringLiteral("1,").repeated(64) + QStringLiteral("0,0,1,") << all;
    // The first 64 items clear every channel; the rest are ignored.
    QTest::newRow("long text") << QStringLiteral("0,").repeated(100000) << QList<int>{};
}

void Test_Settings::channelTexts() {
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    ID_Record record;
    record.Key = QStringLiteral("ID2");
    // Zone 0 as well, which must come out unchanged because only zone 3 is loaded from the text.
    for (Zone_Record &zone : record.Zones) {
        zone.Channels[2] = true;
        zone.Channels[3] = true;
        zone.Channels[64] = true;
    }
    Ini_Store values;
    // Lower-case section name and upper-case key, matched case-insensitively against the names the
    // loader uses.
    values.Write_String(QStringLiteral("id2"), QStringLiteral("ID2_ZONE3_DEF"), text);
    Load_Zone_Channels(record, values);
    QCOMPARE(Set_Channels(record.Zones[3]), expected);
    QCOMPARE(Set_Channels(record.Zones[0]), (QList<int>{2, 3, 64}));
}

void Test_Settings::saveWritesEverythingAndKeepsOtherSections() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Telvo_View.ini"));
    // A section the model does not know, which the save must keep.
    QVERIFY(Write_File(path, "[Day_Tab]\nDate_1=01-02-2003\n"));
    Settings_Store store(path);

    Model model = Loaded(store);
    model.Language = QStringLiteral("DUTCH");
    model.ID_Numbers[2] = 65535;
    // An '=' and a backslash in a name, and a newline in a path, must survive the escaping on save
    // and load.
    model.ID_Names[2] = QStringLiteral("Entrance = main\\north");
    model.ID_Records[2].Data_Dir = QStringLiteral("/data/entrance\n");
    model.ID_Records[2].Zones[5].Name = QStringLiteral("Back door");
    // Zone 0 is written under the "_Total" key, so channels 1 and 3 come out first in ID2_Total.
    model.ID_Records[2].Zones[0].Channels[1] = true;
    model.ID_Records[2].Zones[0].Channels[3] = true;
    model.ID_Records[5].Zones[4].Channels[64] = true;
    model.Graph_Titles = {QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("w"),
                          QStringLiteral("qf"), QStringLiteral("m"),  QStringLiteral("q")};
    model.Enable_Day_Tab1 = true;
    model.Enable_Day_Balance = true;
    model.Sunday_Is_Day_One = true;
    model.Monday_Is_Day_One = false;
    model.Access_Password = QStringLiteral("p=1");
    model.Administrator_Password = QString();
    model.From_Hour = 0;
    model.To_Hour = 24;
    QString error;
    QVERIFY2(Save_Settings(model, store, &error), qPrintable(error));

    const Settings_Store reread(path);
    const Ini_Store &values = reread.Values();
    QCOMPARE(values.Read_String(QStringLiteral("Day_Tab"), QStringLiteral("Date_1"), {}),
             QStringLiteral("01-02-2003"));
    // Every channel list has 64 items of "d," written for every slot and zone, so each is 128
    // characters.
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        const QString key = QStringLiteral("ID%1").arg(slot);
        for (const char *suffix :
             {"_Total", "_Zone1_def", "_Zone2_def", "_Zone3_def", "_Zone4_def", "_Zone5_def"})
            QCOMPARE(values.Read_String(key, key + QLatin1String(suffix), {}).size(), 128);
    }
    // Channels 1 and 3 set gives "1,0,1," followed by 61 "0," items, 64 items in all.
    QCOMPARE(values.Read_String(QStringLiteral("ID2"), QStringLiteral("ID2_Total"), {}),
             QStringLiteral("1,0,1,") + QStringLiteral("0,").repeated(61));
    // 65535 is written as unsigned decimal, not as -1.
    QCOMPARE(values.Read_String(QStringLiteral("ID2"), QStringLiteral("ID2"), {}), QStringLiteral("65535"));
    QCOMPARE(values.Read_String(QStringLiteral("Day_View_Settings"), QStringLiteral("Enable_Day_Tab2"), {}),
             QStringLiteral("0"));
    QCOMPARE(values.Read_String(QStringLiteral("Day_View_Settings"), QStringLiteral("Sunday_Is_Day_One"), {}),
             QStringLiteral("1"));

    const QByteArray file = Read_File(path);
    // The two passwords are written raw after the first '=', so "p=1" reads back whole, and the
    // empty one leaves an empty value.
    QVERIFY(file.contains("[KESMAR]\nTorvel=p=1\nDrumo=\n"));
    QVERIFY(file.contains("[Print_Setting]\nFrom_Hour=0\nTo_Hour=24\n"));

    // Loaded from the re-read store, so every value has been through the file.
    Model again;
    Set_Device_Keys(again);
    Load_Settings(again, reread);
    QCOMPARE(again.Language, model.Language);
    QCOMPARE(again.ID_Numbers, model.ID_Numbers);
    QCOMPARE(again.ID_Names, model.ID_Names);
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        QCOMPARE(again.ID_Records[slot].Data_Dir, model.ID_Records[slot].Data_Dir);
        for (int zone = 0; zone < Zones_Per_Device; ++zone) {
            QCOMPARE(again.ID_Records[slot].Zones[zone].Channels,
                     model.ID_Records[slot].Zones[zone].Channels);
            if (zone > 0)
                QCOMPARE(again.ID_Records[slot].Zones[zone].Name, model.ID_Records[slot].Zones[zone].Name);
        }
    }
    QCOMPARE(again.Graph_Titles.Week_QF, QStringLiteral("qf"));
    QCOMPARE(again.Graph_Titles.Quarter, QStringLiteral("q"));
    QVERIFY(again.Enable_Day_Tab1 && !again.Enable_Day_Tab2 && again.Enable_Day_Balance);
    QVERIFY(again.Sunday_Is_Day_One && !again.Monday_Is_Day_One);
    QCOMPARE(again.Access_Password, model.Access_Password);
    QCOMPARE(again.Administrator_Password, QString());
    QCOMPARE(int(again.From_Hour), 0);
    QCOMPARE(int(again.To_Hour), 24);
}

void Test_Settings::saveSettingsReportsFailure() {
    QTemporaryDir dir;
    const QString file_path = dir.filePath(QStringLiteral("plain"));
    QVERIFY(Write_File(file_path, "x"));
    // The path puts a directory under a regular file, so the save cannot create the folder it
    // needs.
    Settings_Store store(file_path + QStringLiteral("/Telvo_View.ini"));
    const Model model = Loaded(store);
    QString error;
    QVERIFY(!Save_Settings(model, store, &error));
    QVERIFY(!error.isEmpty());
    // The regular file in the way is left as it was.
    QCOMPARE(Read_File(file_path), QByteArray("x"));
}

namespace {

// Every setting with a value of its own, so that a setting written under the
// wrong name, in the wrong place or in another form changes the file.
Model Every_Setting_Set() {
    Model model;
    Set_Device_Keys(model);
    model.Language = QStringLiteral("FRENCH");
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        // Each slot gets its own number, e.g. 107 for slot 1 and 207 for slot 2, so values written
        // to the wrong slot change the file.
        model.ID_Numbers[slot] = static_cast<std::uint16_t>(100 * slot + 7);
        model.ID_Names[slot] = QStringLiteral("Device %1 = entrance\\").arg(slot);
        ID_Record &record = model.ID_Records[slot];
        record.Data_Dir = QStringLiteral("/data/device %1").arg(slot);
        for (int zone = 0; zone < Zones_Per_Device; ++zone) {
            if (zone > 0)
                record.Zones[zone].Name = QStringLiteral("Door %1.%2").arg(slot).arg(zone);
            // Each zone sets two channels of its own; for slot 3, zone 2 this gives channels 7 and
            // 62.
            record.Zones[zone].Channels[2 * zone + slot] = true;
            record.Zones[zone].Channels[Channel_Count - zone] = true;
        }
    }
    model.Graph_Titles = {QStringLiteral("Intensity"), QStringLiteral("Half hours"),
                          QStringLiteral("Weeks"),     QStringLiteral("Quality\nfactor"),
                          QStringLiteral("Months"),    QStringLiteral("Quarters")};
    model.Enable_Day_Tab1 = false;
    model.Enable_Day_Tab2 = true;
    model.Enable_Day_Balance = true;
    model.Sunday_Is_Day_One = true;
    model.Monday_Is_Day_One = false;
    model.Access_Password = QStringLiteral("open sesame");
    model.Administrator_Password = QStringLiteral("root=1");
    model.From_Hour = 6;
    model.To_Hour = 23;
    // Fields in order: from, to, newline-joined device names, zone, step, format, file.
    model.Series_Choice = {QStringLiteral("01-12-2023"),
                           QStringLiteral("29-02-2024"),
                           model.ID_Names[2] + QLatin1Char('\n') + model.ID_Names[5],
                           3,
                           QStringLiteral("week"),
                           QStringLiteral("json"),
                           QStringLiteral("/data/series=1.json")};
    model.Refresh_Today = false;
    return model;
}

QString Settings_Fixture(const char *name) {
    // TELVO_TEST_DATA is joined as a string literal, so it has to be defined at build time as a
    // quoted path.
    return QStringLiteral(TELVO_TEST_DATA "/fixtures/settings/") + QLatin1String(name);
}

} // namespace

// The stored file byte for byte, as the settings file has always been written:
// from the defaults and from a model with every setting changed. Loading the
// file and saving it again gives the same bytes.
void Test_Settings::savedFileIsPinned_data() {
    QTest::addColumn<bool>("every_setting");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("defaults") << false << Settings_Fixture("defaults.ini");
    QTest::newRow("every setting") << true << Settings_Fixture("every_setting.ini");
}

void Test_Settings::savedFileIsPinned() {
    QFETCH(bool, every_setting);
    QFETCH(QString, fixture);
    // A missing fixture reads as empty, so the next check stops the test before comparing against
    // nothing.
    const QByteArray expected = Read_File(fixture);
    QVERIFY(!expected.isEmpty());

    QTemporaryDir dir;
    // The defaults case loads from a path with no file, giving the same model that start-up would
    // have.
    const Model model = every_setting ? Every_Setting_Set()
                                      : Loaded(Settings_Store(dir.filePath(QStringLiteral("none.ini"))));
    Settings_Store store(dir.filePath(QStringLiteral("Telvo_View.ini")));
    QString error;
    QVERIFY2(Save_Settings(model, store, &error), qPrintable(error));
    QCOMPARE(Read_File(store.Path()), expected);

    // Loading the fixture and saving it again must give the same bytes, so load and save agree on
    // every setting.
    const Model reloaded = Loaded(Settings_Store(fixture));
    Settings_Store again(dir.filePath(QStringLiteral("again.ini")));
    QVERIFY2(Save_Settings(reloaded, again, &error), qPrintable(error));
    QCOMPARE(Read_File(again.Path()), expected);
}

QTEST_GUILESS_MAIN(Test_Settings)
#include "test_settings.moc"
