#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace telvo {

// What the save dialog is asked for: title, filter, the suffix a name
// without one gets, and the file it starts on (empty: none).
struct Save_Dialog_Request {
    QString Title;
    QString Filter;
    QString Default_Suffix;
    QString Start_File = {};
};

// The chosen path, or an empty text when the dialog was cancelled.
using Save_Dialog_Function = std::function<QString(QWidget *parent, const Save_Dialog_Request &request)>;

// A file dialog asking where to save. An existing file is replaced without
// asking, as every export always did.
QString Run_Save_Dialog(QWidget *parent, const Save_Dialog_Request &request);

} // namespace telvo
