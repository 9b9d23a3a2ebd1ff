/*
 * Turns a series into text and writes it out in pieces, so a long series is never held whole.
 * Write_Series has Collect_Series call back once per line, appends each line through Series_Text
 * and hands the buffer to the device whenever it reaches Piece_Size. Export_Series wraps this in
 * an Atomic_File and commits only after everything was written.
 */
#include "series_export.h"

#include "data/atomic_file.h"

namespace telvo {

namespace {

// The text is handed to the device in pieces of about this size.
constexpr qsizetype Piece_Size = 64 * 1024;

bool Fail(QString *error, const QString &reason) {
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool Write_Series(QIODevice &device, Model &model, const Series_Request &request, Series_Format format,
                  QString *error) {
    Series_Text text(format);
    QByteArray piece;
    // A line is added before the size check, so a piece runs a little past Piece_Size; the extra
    // room keeps the buffer from growing.
    piece.reserve(Piece_Size + 1024);
    const auto hand_over = [&] {
        const bool written = device.write(piece) == piece.size();
        piece.clear();
        return written;
    };
    text.Append_Opening(piece);
    const bool complete = Collect_Series(model, request, [&](const Series_Line &line) {
        text.Append_Line(piece, line);
        // A failed hand-over returns false, which stops Collect_Series.
        return piece.size() < Piece_Size || hand_over();
    });
    if (complete)
        text.Append_Closing(piece);
    if (!complete || !hand_over())
        return Fail(error, device.errorString());
    return true;
}

bool Export_Series(const QString &path, Model &model, const Series_Request &request, Series_Format format,
                   QString *error) {
    Atomic_File file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, file.errorString());
    if (!Write_Series(file, model, request, format, error))
        return false;
    if (!file.Commit())
        return Fail(error, file.errorString());
    return true;
}

} // namespace telvo
