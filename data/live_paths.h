#pragma once

#include "row_completeness.h"

#include <QDate>
#include <QStringList>

namespace telvo {

// What to watch so that a view of today sees its day files change: the data
// directories of its rows (a file that appears, or is replaced by a rename,
// shows there) and today's day file of each row under both spellings (a
// directory alone does not tell when a file's content changes).
struct Live_Paths {
    QStringList Directories;
    QStringList Files; // whether or not they exist yet

    bool Empty() const { return Directories.isEmpty(); }
    bool operator==(const Live_Paths &) const = default;
};

// The paths of the collected rows whose days include today and whose data
// directory is usable, each once; empty when the view does not include today.
Live_Paths Live_Paths_Of_View(const Model &model, const View_Completeness &completeness, QDate today);

} // namespace telvo
