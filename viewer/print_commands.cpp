#include "viewer/print_commands.h"

#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "report/report_printer.h"
#include "report/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace corvane {

namespace {

const QString PrinterKey = QStringLiteral("print/printer");
const QString PdfKey = QStringLiteral("print/pdf");

// The printer used last; or, where that was a PDF file (or none), a PDF file named after the
// job beside it (NAME.pdf for NAME.cdl), or the last PDF file for a job not yet saved.
void OfferLastPrinter(QPrinter& printer, const QString& jobFile) {
    printer.setDocName(jobFile.isEmpty() ? QStringLiteral("Final Loads Report")
                                         : QFileInfo(jobFile).completeBaseName());
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QSettings settings;
    const QString lastPrinter = settings.value(PrinterKey).toString();
    const QString lastPdf = settings.value(PdfKey).toString();
    if (lastPdf.isEmpty() && QPrinterInfo::availablePrinterNames().contains(lastPrinter)) {
        printer.setPrinterName(lastPrinter);
        return;
    }
    QString pdf;
    if (!jobFile.isEmpty()) {
        const QFileInfo job(jobFile);
        pdf = job.dir().filePath(job.completeBaseName() + QStringLiteral(".pdf"));
    } else if (!lastPdf.isEmpty()) {
        // A job not yet saved has no name of its own: not the last job's, in the last folder.
        pdf = QFileInfo(lastPdf).dir().filePath(QStringLiteral("Untitled.pdf"));
    }
    if (pdf.isEmpty()) return; // the print dialog's own offer
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
}

void RememberPrinter(const QPrinter& printer) {
    QSettings settings;
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    settings.setValue(PdfKey, pdf ? printer.outputFileName() : QString());
    settings.setValue(PrinterKey, pdf ? QString() : printer.printerName());
}

// A PDF file is made in memory with the printer's page, then written whole and checked: a full
// disk is said, not left behind as an empty file.
QString PrintToPdfFile(const ReportLines& report, const RunningHeader& header,
                       const QPrinter& printer, const QFont& font) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        if (const QString error = PrintReport(report, header, writer, font); !error.isEmpty())
            return error;
    }
    const QString error =
        WriteFileWhole(printer.outputFileName(), pdf.data(), QStringLiteral("a PDF"));
    if (error.isEmpty()) return {};
    return QStringLiteral("The report could not be written to %1: %2")
        .arg(QDir::toNativeSeparators(printer.outputFileName()), error);
}

} // namespace

void PrintReportCommand(AppContext& app, QWidget* parent, const ReportLines& report) {
    QPrinter printer(QPrinter::HighResolution);
    OfferLastPrinter(printer, app.jobFile);
    if (!app.dialogs.SetUpPrinter(parent, printer)) return;
    RememberPrinter(printer);
    app.dialogs.Messages(parent, report.faults);
    const RunningHeader header = HeaderOf(app.state);
    const QString error = printer.outputFormat() == QPrinter::PdfFormat
                              ? PrintToPdfFile(report, header, printer, app.PrintFont())
                              : PrintReport(report, header, printer, app.PrintFont());
    if (!error.isEmpty()) app.dialogs.Message(parent, error);
}

void PreviewReportCommand(AppContext& app, QWidget* parent, const ReportLines& report) {
    app.dialogs.Messages(parent, report.faults);
    QPrinter printer(QPrinter::HighResolution);
    OfferLastPrinter(printer, app.jobFile);
    const RunningHeader header = HeaderOf(app.state);
    QString error;
    app.dialogs.Preview(parent, printer, [&](QPrinter& device) {
        // The preview draws its pages through an engine of its own; its Print button prints onto
        // the printer itself, and a PDF file then goes through the checked write as Print's does.
        const QPaintEngine* engine = device.paintEngine();
        const bool pdfFile = device.outputFormat() == QPrinter::PdfFormat && engine &&
                             engine->type() == QPaintEngine::Pdf;
        error = pdfFile ? PrintToPdfFile(report, header, device, app.PrintFont())
                        : PrintReport(report, header, device, app.PrintFont());
    });
    // Printed from the preview: its print dialog chose the printer.
    RememberPrinter(printer);
    if (!error.isEmpty()) app.dialogs.Message(parent, error);
}

} // namespace corvane
