/*
 * Registers the two item inquiry windows by form name, each with a factory that builds a fresh
 * window, and the three item listing report commands by command name, each forwarding to its
 * report function.
 */
#include "RegisterInquiry.h"

#include "Forms.h"
#include "ItemReports.h"
#include "frmItemHistoryNavigator.h"
#include "frmItemNavigator.h"

void RegisterInquiry()
{
    forms::registerForm(QStringLiteral("frmItemNavigator"), [] { return new frmItemNavigator; });
    forms::registerForm(QStringLiteral("frmItemHistoryNavigator"), [] { return new frmItemHistoryNavigator; });
    commands::registerCommand(QStringLiteral("ShowItemDetailReport"), [] { ShowItemDetailReport(); });
    commands::registerCommand(QStringLiteral("ShowItemDetailReport2"), [] { ShowItemDetailReport2(); });
    commands::registerCommand(QStringLiteral("ShowDiscontinuedItemDetailReport"),
                              [] { ShowDiscontinuedItemDetailReport(); });
}
