#include "completeness_label.h"

#include <QFontMetrics>
#include <QStringList>

namespace telvo {

namespace {

const QString Row_Separator = QStringLiteral("   \u2022   ");

} // namespace

Completeness_Label::Completeness_Label(const QString &name, QWidget *parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    // The text is fitted to the width the page gives, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 2);
}

void Completeness_Label::Show_Notes(const QList<Row_Note> &notes) {
    Shown = notes;
    QStringList lines;
    for (const Row_Note &note : notes)
        lines.append(note.Line);
    setToolTip(lines.join(QLatin1Char('\n')));
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    Fit();
}

void Completeness_Label::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    Fit();
}

void Completeness_Label::Fit() {
    QStringList lines;
    QStringList summaries;
    for (const Row_Note &note : Shown) {
        lines.append(note.Line);
        summaries.append(note.Summary);
    }
    const int width = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    QString text = lines.join(Row_Separator);
    // One row keeps as much of its list as fits; several rows are named first.
    if (metrics.horizontalAdvance(text) > width && Shown.size() > 1)
        text = summaries.join(Row_Separator);
    setText(metrics.elidedText(text, Qt::ElideRight, width));
}

} // namespace telvo
