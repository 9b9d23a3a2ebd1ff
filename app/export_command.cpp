#include "export_command.h"

#include "export_help.h"
#include "export_settings.h"
#include "health_command.h"
#include "scan_command.h"
#include "series_command.h"

#include "charts/chart_image.h"
#include "data/atomic_file.h"
#include "data/calendar.h"
#include "data/data_directory.h"
#include "data/selection_texts.h"
#include "data/zone_list.h"
#include "output/completeness_csv.h"
#include "output/report_forms.h"
#include "output/report_renderer.h"
#include "output/view_description.h"
#include "settings/language_tables.h"
#include "telvo_version.h"

#include <array>
#include <utility>

namespace telvo {

namespace {

// Stores a row's date or period as the picker of its page does.
void Store_Period(Model &model, Row_Page page, int r, const Export_Row &row) {
    switch (page) {
    case Row_Page::Day:
        model.Day_Dates[r] = row.Date;
        model.Day_Date_Texts[r] = Date_Text(row.Date);
        break;
    case Row_Page::Week:
        model.Week_Dates[r] = row.Date;
        model.Week_Date_Texts[r] = Make_Week_Date_Text(model, row.Date);
        break;
    case Row_Page::Month:
        model.Month_Results[r].Month = static_cast<std::uint16_t>(row.Number);
        model.Month_Results[r].Year = static_cast<std::uint16_t>(row.Year);
        break;
    case Row_Page::Quarter:
        model.Quarter_Results[r].Period = static_cast<std::uint8_t>(row.Number);
        model.Quarter_Results[r].Year = static_cast<std::uint16_t>(row.Year);
        break;
    }
}

// Stores each row's date or period as the pickers do and returns the rows
// with the captions the main window shows for them; a view without a page
// has no rows.
Row_Selections Pick_Periods(Model &model, const Export_Request &request, std::optional<Row_Page> page) {
    // Rows without a date keep today's, as the restore of the last selections leaves them.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        model.Day_Dates[r] = request.Today;
        model.Week_Dates[r] = request.Today;
    }
    for (int r = 1; page && r <= request.Rows.size(); ++r) {
        if (request.Rows[r - 1].Has_Period)
            Store_Period(model, *page, r, request.Rows[r - 1]);
    }

    const Selection_Texts shown = Show_Selections(model);
    const Per_Row<QString> months = Show_Month_Selections(model);
    const Per_Row<QString> periods = Show_Period_Selections(model);
    if (!page)
        return {};
    const Per_Row<QString> &captions = *page == Row_Page::Day       ? shown.Day_Select
                                       : *page == Row_Page::Week    ? shown.Week_Select
                                       : *page == Row_Page::Quarter ? periods
                                                                    : months;
    Row_Selections rows;
    for (int r = 1; r <= Rows_Per_View; ++r)
        rows[r].Period_Text = captions[r];
    return rows;
}

// Fills the zone lists in start-up order (row 1 of every page, then row 2, ...),
// so the day page's first row names the Total zones, and takes each row's zone
// text from its list. Pages other than the exported one have no devices.
void Choose_Devices_And_Zones(Model &model, const Export_Request &request, std::optional<Row_Page> page,
                              Row_Selections &rows) {
    static constexpr std::array<Row_Page, Row_Page_Count> start_up_order = {
        Row_Page::Day, Row_Page::Week, Row_Page::Quarter, Row_Page::Month};
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const bool given = r <= request.Rows.size();
        for (const Row_Page list_page : start_up_order) {
            const bool exported = list_page == page && given;
            const QString device = exported ? request.Rows[r - 1].Device : QString();
            const QStringList zones = Fill_Zone_List(model, list_page, r, device);
            if (!exported)
                continue;
            rows[r].Device_Text = device;
            rows[r].Zone_Index = request.Rows[r - 1].Zone;
            if (rows[r].Zone_Index >= 0)
                rows[r].Zone_Text = zones.value(rows[r].Zone_Index);
        }
    }
}

// The size of an exported chart bitmap: about what the chart of the main
// window shows at the window's first size.
const QSize Export_Chart_Size(760, 300);

} // namespace

Export_Outcome Run_Export(const Export_Request &request) {
    const View_Description *view = Find_View(request.View_Kind);
    if (!view)
        return Export_Failure(Export_Bad_Arguments,
                              QStringLiteral("no view has the kind %1").arg(request.View_Kind));
    Model model;
    Export_Outcome failure;
    if (!Load_Export_Settings(request.Settings_Path, model, failure))
        return failure;
    Set_Language_Texts(model);
    model.Statistics_Location = request.Location;
    model.Printer_Index = -1;

    Row_Selections rows = Pick_Periods(model, request, view->Page);
    Choose_Devices_And_Zones(model, request, view->Page, rows);

    const View_Result result = view->Collect(model, rows, request.Today);
    // The chart as the main window draws it; the day chart also sets the
    // title that the day report shows.
    Chart chart;
    if (view->Fill_Chart)
        view->Fill_Chart(chart, model, rows, result);
    QString error;
    if (!request.Output.isEmpty() && !view->Export_Table(request.Output, model, rows, result, &error))
        return Export_Failure(Export_Not_Written,
                              QStringLiteral("cannot write %1: %2").arg(request.Output, error));
    if (!request.Pdf_Output.isEmpty()) {
        Report_Forms forms;
        forms.Form(view->Kind).Set_Comment(request.Comment, Report_Text_Format::Plain);
        const Report_Page &page = forms.Fill(view->Kind, model, rows, result);
        if (!Save_Report_Pdf(page, request.Pdf_Output, &error))
            return Export_Failure(Export_Not_Written,
                                  QStringLiteral("cannot write %1: %2").arg(request.Pdf_Output, error));
    }
    // A --bmp file is a bitmap whatever its name; a --chart file is of the type its extension names.
    const std::array<std::pair<QString, Chart_File_Format>, 2> chart_files = {{
        {request.Bmp_Output, Chart_File_Format::Bmp},
        {request.Chart_Output, Chart_Format_Of_Path(request.Chart_Output).value_or(Chart_File_Format::Bmp)},
    }};
    for (const auto &[path, format] : chart_files) {
        if (!path.isEmpty() && !Save_Chart_File(chart, Export_Chart_Size, path, format, &error))
            return Export_Failure(Export_Not_Written, QStringLiteral("cannot write %1: %2").arg(path, error));
    }
    if (request.Completeness_Output.isEmpty())
        return {};
    if (!Write_File_Atomically(request.Completeness_Output, Completeness_Csv(result.Completeness),
                               File_Access::Shared, &error))
        return Export_Failure(Export_Not_Written,
                              QStringLiteral("cannot write %1: %2").arg(request.Completeness_Output, error));
    // The file names a row whose data directory is unusable without the
    // reason, which goes to stderr; the exports stay what they are, so the
    // exit status stays 0.
    QStringList reasons;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Completeness &row = result.Completeness[r];
        if (!row.Collected || row.Problem == Directory_Problem::None)
            continue;
        // A row may name no device at all; it is then told by its number alone.
        QString label = QStringLiteral("row %1").arg(r);
        if (!row.Device.isEmpty())
            label += QStringLiteral(", ") + row.Device;
        reasons.append(Directory_Problem_Message(label, row.Problem, row.Directory));
    }
    if (reasons.isEmpty())
        return {};
    return Export_Failure(Export_Succeeded, reasons.join(QStringLiteral("; ")));
}

Export_Outcome Run_Export_Command(const Export_Command &command) {
    switch (command.Action) {
    case Export_Action::Show_Help:
        return {Export_Succeeded, {}, Export_Help_Text().toUtf8()};
    case Export_Action::Show_Version:
        return {Export_Succeeded, {}, QByteArray("telvo-export ") + Telvo_Version + '\n'};
    case Export_Action::Scan_Folder:
        return Run_Scan(command.Folder);
    case Export_Action::Export_Series:
        return Run_Series(command.Series);
    case Export_Action::Device_Health:
        return Run_Health(command.Health);
    case Export_Action::Export_View:
        break;
    }
    return Run_Export(command.Request);
}

Export_Outcome Run_Export_Command(const QStringList &arguments, QDate system_today) {
    QString error;
    const std::optional<Export_Command> command = Parse_Export_Arguments(arguments, system_today, &error);
    if (!command)
        return Export_Failure(Export_Bad_Arguments, error);
    return Run_Export_Command(*command);
}

} // namespace telvo
