#include "ReportFrame.h"

#include "BusyCursor.h"
#include "Db.h"
#include "DocumentPrinting.h"
#include "FieldDefFile.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "RowSet.h"
#include "Viewer.h"

namespace report {

const QStringList& companyLineObjects()
{
    static const QStringList names{QStringLiteral("txtCompanyName"), QStringLiteral("txtCompanyAddress"),
                                   QStringLiteral("txtCompanyCityStateZip"), QStringLiteral("txtCompanyPhoneWebsite")};
    return names;
}

QStringList companyLines()
{
    // A part the settings leave empty takes its separator with it: a company without a city, or a new
    // database without any settings, prints no stray comma or asterisk.
    QStringList contact;
    for (const QString& part : {gCompanyPhone.trimmed(), gCompanyWebsite.trimmed()})
        if (!part.isEmpty())
            contact << part;
    return {gCompanyName, gCompanyAddress1, cityStateZip(gCompanyCity, gCompanyState, gCompanyZip),
            contact.join(QStringLiteral("  *  "))};
}

QString databaseErrorText(const QString& detail)
{
    return QStringLiteral("The report could not be made, because the database reported an error.\n\n%1").arg(detail);
}

QString reportErrorText(const QString& detail)
{
    return QStringLiteral("The report could not be made.\n\n%1").arg(detail);
}

void preview(std::shared_ptr<Report> report)
{
    Viewer::showReport(std::move(report));
}

namespace {
struct NoRows {};
} // namespace

Request request(std::function<Layout()> layout, Sql query, std::function<void(Report&)> fill)
{
    Request r;
    r.layout = std::move(layout);
    r.query = std::move(query);
    r.fill = std::move(fill);
    return r;
}

bool run(const Request& request)
{
    // A print of no copies prints nothing and does nothing else.
    if (request.output == Output::Print && request.copies <= 0)
        return false;
    if (!request.permission.isEmpty() && !HasPermission(request.permission)) {
        prompter().tell(refusal::kReport, refusal::kTitle, Prompter::Icon::Warning);
        return false;
    }
    QString failure;
    QString title = kErrorTitle;
    try {
        BusyCursor busy;
        if (request.before)
            request.before();
        RowSet rows = request.query.fetch();
        if (request.reshape)
            rows = request.reshape(std::move(rows));
        if (rows.rowCount() == 0 && !request.emptyText.isEmpty())
            throw NoRows{}; // told once the busy pointer is gone
        if (!request.fieldDefinitionFile.isEmpty())
            WriteFieldDefinitionFile(rows, request.fieldDefinitionFile);
        auto report = std::make_shared<Report>(request.layout());
        report->setData(std::move(rows));
        for (const auto& [name, sql] : request.subreports)
            report->setSubreportData(name, sql.fetch());

        const QStringList lines = companyLines();
        for (int i = 0; i < static_cast<int>(request.companyLines); ++i)
            report->setText(companyLineObjects()[i], lines[i]);
        if (request.fill)
            request.fill(*report);

        // The pages are laid out here, so that a layout fault shows before anything is shown or printed.
        report->pageCount();
        if (request.output == Output::Preview) {
            preview(report);
        } else {
            // A cancelled printer choice keeps the printer as it was; the document prints there.
            if (request.printerSetup)
                printService().setup();
            printService().print(*report, request.copies);
        }
        if (request.after)
            request.after();
        return true;
    } catch (const db::DbError& e) {
        failure = databaseErrorText(e.message());
    } catch (const PrintError& e) {
        failure = e.message();
        title = printing::kPrintErrorTitle;
    } catch (const ReportError& e) {
        failure = reportErrorText(e.message());
    } catch (const NoRows&) {
        prompter().tell(request.emptyText, request.emptyTitle);
        return false;
    }
    prompter().tell(failure, title, Prompter::Icon::Critical);
    return false;
}

} // namespace report
