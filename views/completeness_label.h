#pragma once

#include "data/completeness_marks.h"

#include <QLabel>

namespace telvo {

// The one line under a view about its rows' days without data. It keeps one
// line's height whatever it holds, so the page never jumps. The rows follow
// one another: with their lists of days when all fits the width, else without
// them, shortened with an ellipsis as a last resort; the tooltip holds every
// row whole, a row a line. Without such rows it is empty.
class Completeness_Label : public QLabel {
    Q_OBJECT
public:
    explicit Completeness_Label(const QString &name, QWidget *parent = nullptr);

    void Show_Notes(const QList<Row_Note> &notes);
    const QList<Row_Note> &Notes() const { return Shown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<Row_Note> Shown;

    void Fit();
};

} // namespace telvo
