/*
 * Common base of the month and period pickers: a subclass builds its choices with Lay_Out and
 * supplies FormShow, Chosen and Store_Choice. Open writes the target row into the model through
 * Target_Code before FormShow, so the subclass and OK both read it back with Target(). OK stores
 * only when both a choice and a year are made, then hides and emits selectionStored.
 */
#include "year_picker_form.h"

#include "show_centred.h"

#include "views/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvo {

Year_Picker_Form::Year_Picker_Form(Model &model, int Model::*target, Row_Page page,
                                   QString Language_Texts::*incomplete, QWidget *parent)
    : QDialog(parent), Data(model), Year_Label(new QLabel(this)), Year_List_Box(new QListWidget(this)),
      OK_Button(new QPushButton(this)), Cancel_Button(new QPushButton(this)), Target_Code(target), Page(page),
      Incomplete_Text(incomplete) {
    Year_Label->setObjectName(QStringLiteral("Year_Label"));
    Year_List_Box->setObjectName(QStringLiteral("Year_List_Box"));
    OK_Button->setObjectName(QStringLiteral("OK_Button"));
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));
    Year_Label->setBuddy(Year_List_Box);
    OK_Button->setDefault(true);
    connect(OK_Button, &QPushButton::clicked, this, &Year_Picker_Form::OK_ButtonClick);
    // Cancel just hides the dialog, with no result and nothing stored.
    connect(Cancel_Button, &QPushButton::clicked, this, &QWidget::hide);
}

void Year_Picker_Form::Lay_Out(QLayout *choices, const QList<QWidget *> &choice_widgets, QWidget *below) {
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    if (below)
        layout->addWidget(below);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through the given choices in order, then the years, OK and Cancel.
    QList<QWidget *> order = choice_widgets;
    order << Year_List_Box << OK_Button << Cancel_Button;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Year_Picker_Form::Open(int row) {
    if (row < 1 || row > Rows_Per_View)
        return;
    // Written before FormShow, so the subclass reads the new row through Target().
    Data.*Target_Code = row;
    FormShow();
    Show_Centred(this);
}

void Year_Picker_Form::Show_Years(const QString &title, int row_year, int visible_rows) {
    const Language_Texts &texts = Data.Texts;
    setWindowTitle(title);
    OK_Button->setText(texts.Lang_Ok);
    Cancel_Button->setText(texts.Lang_Cancel);
    Year_Label->setText(texts.Lang_Year_Label);
    const QDate today = Today();
    Fill_Year_List(Year_List_Box, Last_Picker_Year(today));
    Fit_List(Year_List_Box, visible_rows);
    // A row year of 0 selects the current year.
    Select_Year(Year_List_Box, row_year != 0 ? row_year : today.year());
}

void Year_Picker_Form::OK_ButtonClick() {
    const int choice = Chosen();
    const int year = Selected_Year(Year_List_Box);
    // Either part missing shows the picker's own text, chosen through the member pointer, and
    // keeps the dialog open.
    if (choice == 0 || year == 0) {
        Show_Information(this, Data.Texts.*Incomplete_Text);
        return;
    }
    const int target = Target();
    Store_Choice(target, choice, year);
    hide();
    emit selectionStored(Page, target);
}

} // namespace telvo
