#pragma once

// Print Report and Print Preview, offered by the main window and by the viewer. The printer starts
// on US Letter and on the printer, or the PDF file, chosen last time; the report is set in the
// font chosen with Fonts, each page headed by the job's title, engineer and date. Lines that could
// not be built are reported before it is printed.

#include "report/report_builder.h"

class QWidget;

namespace corvane {

class AppContext;

// The print dialog, then the report on the printer chosen there.
void PrintReportCommand(AppContext& app, QWidget* parent, const ReportLines& report);

// The report's pages in the print preview, which has its own page set-up and Print buttons.
void PreviewReportCommand(AppContext& app, QWidget* parent, const ReportLines& report);

} // namespace corvane
