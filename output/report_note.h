#pragma once

#include "report_page.h"

#include <QString>

namespace telvo {

// The name of the note's label on every report page.
inline constexpr char Report_Note_Label[] = "Completeness_Note";

// Puts the one-line note on the page in the footer's font, where it covers
// none of the form's elements and moves none: on its own line above the
// footer label (past a rule, if one stands there) when there is room close to
// the footer, else on the footer's line, ending where the form's widest
// element ends and shortened to the room beside the footer when need be. An
// empty note takes the note off the page.
void Place_Report_Note(Report_Page &page, const QString &footer_label, const QString &note);

} // namespace telvo
