#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace telvo::test {

// The bytes of the file at path; empty when there is none or it cannot be read.
inline QByteArray Read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace telvo::test
