#pragma once

#include "view_tab.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace telvo {

// Page 5: this year's weeks of one device against last year's, as fixed-column
// lines under three groups of column headings. The location buttons choose the
// device slot.
class TStatistics_Tab : public View_Tab {
    Q_OBJECT
public:
    explicit TStatistics_Tab(Model &model, QWidget *parent = nullptr);

    Tab_Buttons *Buttons() const override { return Stat_Buttons; }

    // Location buttons: one per named device slot, captioned with its name.
    void Prepare_Statistics_Tab();
    void Show_Statistics(const Statistics_Texts &texts);
    void Set_Statistics_Headers(const Language_Texts &texts);

signals:
    void locationClicked(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Stat_Location_Name_Lab;
    One_Based<QPushButton *, Device_Slots> Location_Button{};
    One_Based<QLabel *, 9> Stat_Lab{};
    QListWidget *Statistics_Result_Box;
    Tab_Buttons *Stat_Buttons;

    void Show_Table(const View_Result &result) override;
    // The page has no Clear button: a computed list stays until the next one.
    void Clear_View() override {}
    // The marker column: a mark on the week lines whose days lack data, this
    // year's or last year's, with a tooltip naming them.
    void Mark_Cells(const View_Completeness &completeness) override;
    Per_Row<QString> Completeness_Row_Labels() const override;
};

} // namespace telvo
