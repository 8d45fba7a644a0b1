#pragma once
// The printer of the workstation as the reports use it: the printer choice (printer setup), printing with a
// copy count without asking anything, and the viewer's Print button (the print dialog, then the print).
// The workstation's one goes through the print service (ui/DocumentPrinting.h): the system's default printer
// or the one chosen, the pages drawn once and the copies made by the printer's queue. Tests put a recording
// stand-in in its place.

class QWidget;

namespace report {

class Report;

class PrintService {
public:
    virtual ~PrintService() = default;
    // Offers the choice of printer; the choice stays for the later prints of this run. False when the user
    // cancelled it: the printer stays as it was (the document that asked still prints there).
    virtual bool setup() = 0;
    // Prints every page `copies` times (collated), asking nothing; 0 or fewer copies print nothing. Throws
    // PrintError, with the printer's own reason, when the printer cannot take the job.
    virtual void print(const Report& report, int copies) = 0;
    // The print dialog (printer, pages, copies), then the print. False when the user cancelled; throws
    // PrintError as print does.
    virtual bool printWithDialog(const Report& report, QWidget* parent) = 0;
};

PrintService& printService();
void setPrintService(PrintService* service); // nullptr restores the workstation's printer

} // namespace report
