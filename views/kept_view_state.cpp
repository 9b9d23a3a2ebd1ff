/*
 * Takes a snapshot of a page's scroll positions, item selections, current items and focused
 * widget, and puts them back later. The constructor records one Area for each visible scroll area
 * under the page, and keeps the selected cells as row and column numbers. Restore maps those
 * numbers back to indexes in whatever model each view has by then. Widgets that were destroyed in
 * between are skipped, because they are held through QPointer.
 */
#include "kept_view_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>

namespace telvo {

namespace {

QModelIndex Index_At(const QAbstractItemView &view, int row, int column) {
    const QAbstractItemModel *model = view.model();
    // Cells are looked up under the view's root, so a view that shows a subtree gets its cells
    // back in that subtree. A view without a model gives an invalid index.
    return model ? model->index(row, column, view.rootIndex()) : QModelIndex();
}

} // namespace

// The focus is taken from the whole application, not only from inside the page.
Kept_View_State::Kept_View_State(QWidget *page) : Focus(QApplication::focusWidget()) {
    for (QAbstractScrollArea *widget : page->findChildren<QAbstractScrollArea *>()) {
        // Closed popups, such as a combo box's list, show nothing to keep.
        if (!widget->isVisible())
            continue;
        Area area{
            widget, widget->horizontalScrollBar()->value(), widget->verticalScrollBar()->value(), {}, {}};
        if (const auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->selectionModel()) {
            for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
                area.Selected.append({index.row(), index.column()});
            const QModelIndex current = view->currentIndex();
            // With no current item, the invalid index gives -1, -1, which Restore finds invalid
            // and skips.
            area.Current = {current.row(), current.column()};
        }
        Areas.append(area);
    }
}

void Kept_View_State::Restore() const {
    for (const Area &area : Areas) {
        QAbstractScrollArea *widget = area.Widget;
        if (!widget)
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->selectionModel()) {
            // The scroll ranges follow the new items only once they are laid out.
            view->doItemsLayout();
            QItemSelectionModel *selection = view->selectionModel();
            if (const QModelIndex current = Index_At(*view, area.Current.Row, area.Current.Column);
                current.isValid())
                selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            for (const Cell &cell : area.Selected) {
                // Cells beyond the new model's size give invalid indexes and are dropped, so a
                // shorter list keeps only the part of the selection that still fits.
                if (const QModelIndex index = Index_At(*view, cell.Row, cell.Column); index.isValid())
                    selection->select(index, QItemSelectionModel::Select);
            }
        }
        // Scroll values are set after the current item, which can scroll the view, so the saved
        // positions win. A value beyond the new range is clamped by the scroll bar.
        widget->horizontalScrollBar()->setValue(area.Horizontal);
        widget->verticalScrollBar()->setValue(area.Vertical);
    }
    // The focus is set only when it moved, so an unchanged focus gets no extra focus events.
    if (Focus && QApplication::focusWidget() != Focus)
        Focus->setFocus(Qt::OtherFocusReason);
}

} // namespace telvo
