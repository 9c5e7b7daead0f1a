#pragma once

// Print Report, Print Preview, Print Calculation Sheet and Print Package, offered by the main
// window and by the viewer. The printer starts on US Letter and on the printer, or the PDF file,
// chosen last time; the document is set in the font chosen with Fonts, each page headed by the
// job's title, engineer and date and footed by the program, the job's file and the day printed.
// Lines that could not be built are reported before it is printed.

#include "core/documents/report_builder.h"

class QWidget;

namespace corvane {

class AppContext;

// What is printed: it names the print dialog, the PDF file offered beside the job (NAME.pdf,
// NAME-summary.pdf, NAME-sheet.pdf, NAME-package.pdf; Untitled… for a job not yet saved) and the
// printer's document.
enum class PrintedDocument { Report, Summary, Sheet, Package };

// The print dialog, then the document on the printer chosen there.
void PrintReportCommand(AppContext& app, QWidget* parent, const ReportLines& report,
                        PrintedDocument document);

// The document's pages in the print preview, which has its own page set-up and Print buttons.
void PreviewReportCommand(AppContext& app, QWidget* parent, const ReportLines& report,
                          PrintedDocument document);

} // namespace corvane
