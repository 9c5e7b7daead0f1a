#include "ui/viewer/print_commands.h"

#include "print/job_input.h"
#include "print/report_printer.h"
#include "print/save_file.h"
#include "ui/platform/app_context.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/site_panel.h"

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

struct Naming {
    QString dialogTitle; // the print dialog's
    QString suffix;      // of the file's name, after the job's
    QString untitled;    // the printer's document name for a job not yet saved
};

Naming NamingOf(PrintedDocument document) {
    switch (document) {
    case PrintedDocument::Summary:
        return {QStringLiteral("Print Summary"), QStringLiteral("-summary"),
                QStringLiteral("Summary of Design Loads")};
    case PrintedDocument::Sheet:
        return {QStringLiteral("Print Calculation Sheet"), QStringLiteral("-sheet"),
                QStringLiteral("Calculation Sheet")};
    case PrintedDocument::Package:
        return {QStringLiteral("Print Package"), QStringLiteral("-package"),
                QStringLiteral("Design Loads Package")};
    case PrintedDocument::Report:
        break;
    }
    return {QStringLiteral("Print Report"), QString(), QStringLiteral("Final Loads Report")};
}

// The printer used last; or, where that was a PDF file (or none), a PDF file named after the
// job and the document beside it (NAME.pdf, NAME-sheet.pdf … for NAME.cdl), or in the last PDF
// file's folder for a job not yet saved.
void OfferLastPrinter(QPrinter& printer, const QString& jobFile, const Naming& naming) {
    printer.setDocName(jobFile.isEmpty() ? naming.untitled
                                         : QFileInfo(jobFile).completeBaseName() + naming.suffix);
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
        pdf = job.dir().filePath(job.completeBaseName() + naming.suffix + QStringLiteral(".pdf"));
    } else if (!lastPdf.isEmpty()) {
        // A job not yet saved has no name of its own: not the last job's, in the last folder.
        pdf = QFileInfo(lastPdf).dir().filePath(QStringLiteral("Untitled") + naming.suffix +
                                                QStringLiteral(".pdf"));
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
        if (QString error = PrintReport(report, header, writer, font); !error.isEmpty())
            return error;
    }
    const QString error =
        WriteFileWhole(printer.outputFileName(), pdf.data(), QStringLiteral("a PDF"));
    if (error.isEmpty()) return {};
    return QStringLiteral("The report could not be written to %1: %2")
        .arg(ShownName(QDir::toNativeSeparators(printer.outputFileName())), error);
}

// A value the job takes lower than the maps give for its site is said once when a document is
// printed; the printing goes on.
void SayWhereLowerThanSite(AppContext& app, QWidget* parent) {
    if (const auto site = JobSiteLookedUp(app.state))
        if (const std::string said = LowerThanSiteMessage(app.state, *site); !said.empty())
            app.dialogs.Message(parent, QString::fromStdString(said));
}

// The pages' header and footer; the package ends with the checker's block.
RunningHeader HeaderFor(const AppContext& app, PrintedDocument document) {
    RunningHeader header = HeaderOf(app.state, app.jobFile);
    header.checkerBlock = document == PrintedDocument::Package;
    return header;
}

} // namespace

void PrintReportCommand(AppContext& app, QWidget* parent, const ReportLines& report,
                        PrintedDocument document) {
    QPrinter printer(QPrinter::HighResolution);
    const Naming naming = NamingOf(document);
    OfferLastPrinter(printer, app.jobFile, naming);
    if (!app.dialogs.SetUpPrinter(parent, printer, naming.dialogTitle)) return;
    RememberPrinter(printer);
    app.dialogs.Messages(parent, report.faults);
    SayWhereLowerThanSite(app, parent);
    const RunningHeader header = HeaderFor(app, document);
    const QString error = printer.outputFormat() == QPrinter::PdfFormat
                              ? PrintToPdfFile(report, header, printer, app.PrintFont())
                              : PrintReport(report, header, printer, app.PrintFont());
    if (!error.isEmpty()) app.dialogs.Message(parent, error);
}

void PreviewReportCommand(AppContext& app, QWidget* parent, const ReportLines& report,
                          PrintedDocument document) {
    app.dialogs.Messages(parent, report.faults);
    SayWhereLowerThanSite(app, parent);
    QPrinter printer(QPrinter::HighResolution);
    OfferLastPrinter(printer, app.jobFile, NamingOf(document));
    const RunningHeader header = HeaderFor(app, document);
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
