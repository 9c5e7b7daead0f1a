/*
 * Prints or previews a built report, starting from the printer or PDF file last kept in QSettings.
 * Both commands offer that choice, hand the printer to a dialog, then store what it holds for next
 * time. Printing shows the report's faults after the setup dialog, previewing before the preview
 * opens.
 */
#include "report/print_commands.h"

#include "platform/dialogs.h"
#include "report/report_printer.h"
#include "shell/app_context.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace corvane {

namespace {

const QString PrinterKey = QStringLiteral("print/printer");
const QString PdfKey = QStringLiteral("print/pdf");

void OfferLastPrinter(QPrinter& printer) {
    printer.setDocName(QStringLiteral("Final Loads Report"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QSettings settings;
    const QString lastPrinter = settings.value(PrinterKey).toString();
    const QString lastPdf = settings.value(PdfKey).toString();
    // At most one of the two settings holds text, as RememberPrinter empties the other. A
    // remembered printer that is no longer available is passed over, which leaves QPrinter's own
    // default.
    if (!lastPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(lastPdf);
    } else if (QPrinterInfo::availablePrinterNames().contains(lastPrinter)) {
        printer.setPrinterName(lastPrinter);
    }
}

void RememberPrinter(const QPrinter& printer) {
    QSettings settings;
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    settings.setValue(PdfKey, pdf ? printer.outputFileName() : QString());
    settings.setValue(PrinterKey, pdf ? QString() : printer.printerName());
}

} // namespace

void PrintReportCommand(AppContext& app, QWidget* parent, const ReportLines& report) {
    QPrinter printer(QPrinter::HighResolution);
    OfferLastPrinter(printer);
    // A false return ends the command before the choice is stored or anything is printed.
    if (!app.dialogs.SetUpPrinter(parent, printer)) return;
    RememberPrinter(printer);
    app.dialogs.Messages(parent, report.faults);
    const QString error = PrintReport(report.lines, printer, app.PrintFont());
    if (!error.isEmpty()) app.dialogs.Message(parent, error);
}

void PreviewReportCommand(AppContext& app, QWidget* parent, const ReportLines& report) {
    app.dialogs.Messages(parent, report.faults);
    QPrinter printer(QPrinter::HighResolution);
    OfferLastPrinter(printer);
    QString error;
    // Each run of this callback overwrites error, so the message after the preview tells of the
    // last run only.
    app.dialogs.Preview(parent, printer, [&](QPrinter& device) {
        error = PrintReport(report.lines, device, app.PrintFont());
    });
    // Printed from the preview: its print dialog chose the printer.
    RememberPrinter(printer);
    if (!error.isEmpty()) app.dialogs.Message(parent, error);
}

} // namespace corvane
