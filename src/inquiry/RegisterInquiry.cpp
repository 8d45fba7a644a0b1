#include "RegisterInquiry.h"

#include "Forms.h"
#include "frmItemHistoryNavigator.h"
#include "frmItemNavigator.h"

void RegisterInquiry()
{
    forms::registerForm(QStringLiteral("frmItemNavigator"), [] { return new frmItemNavigator; });
    forms::registerForm(QStringLiteral("frmItemHistoryNavigator"), [] { return new frmItemHistoryNavigator; });
}
