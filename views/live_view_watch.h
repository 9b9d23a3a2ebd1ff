#pragma once

#include "data/live_paths.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class QFileSystemWatcher;
class QTimer;

namespace telvo {

// Watches the day files of today of the view shown and says, at most once a
// second, that one of them changed: appeared, grew, was rewritten or replaced
// by a rename. At midnight it says so too, so that the view's today moves on
// while no file changes. Only the window watches; telvo-export never does.
class Live_View_Watch : public QObject {
    Q_OBJECT
public:
    // The changes within this time after the first one make one notice.
    static constexpr int Gather_Milliseconds = 1000;

    explicit Live_View_Watch(QObject *parent = nullptr);

    // Watches these paths instead of what was watched. Called from the
    // receiver of changed(), a change that came while the view was being
    // computed gives another notice.
    void Watch(const Live_Paths &paths);
    // Nothing is watched and no notice is pending.
    void Stop();
    const Live_Paths &Watched() const { return Paths; }

signals:
    // Today's day file of a watched row changed.
    void changed();

private:
    // What tells a file's change apart without reading it. Reading a file can
    // touch its access time, which the watcher reports too; that is no change.
    struct Stamp {
        bool Exists = false;
        qint64 Size = 0;
        QDateTime Modified;
        QDateTime Status_Changed; // a rename over the file changes it
        bool operator==(const Stamp &) const = default;
    };
    static Stamp Stamp_Of(const QString &path);

    QFileSystemWatcher *Watcher;
    QTimer *Gather;
    QTimer *Midnight;
    Live_Paths Paths;
    QHash<QString, Stamp> Seen; // each file as the view last read it
    bool Notifying = false;

    // A watched directory or file reported something: a notice follows when
    // a file differs from what the view read.
    void Check();
    void Notify();
};

} // namespace telvo
