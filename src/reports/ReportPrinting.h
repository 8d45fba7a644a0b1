#pragma once
// The printer of the workstation as the reports use it: the printer choice (printer setup), printing with a
// copy count without asking anything, and the viewer's Print button (the print dialog, then the print).
// Tests put a recording stand-in in its place.

class QWidget;

namespace report {

class Report;

class PrintService {
public:
    virtual ~PrintService() = default;
    // Offers the choice of printer; the choice stays for the later prints of this run. A cancelled choice
    // keeps the printer as it was.
    virtual void setup() = 0;
    // Prints every page `copies` times, asking nothing. Throws ReportError when no printer can take it.
    virtual void print(const Report& report, int copies) = 0;
    // The print dialog (printer, pages, copies), then the print. False when the user cancelled.
    virtual bool printWithDialog(const Report& report, QWidget* parent) = 0;
};

PrintService& printService();
void setPrintService(PrintService* service); // nullptr restores the workstation's printer

} // namespace report
