/*
 * A product category list form built entirely by NameListForm from the category kind, window
 * title, field label and combo object name.
 */
#include "frmProductCategoryForContainerEntry.h"

frmProductCategoryForContainerEntry::frmProductCategoryForContainerEntry(QWidget* parent)
    : NameListForm(items::productCategoryKind(), QStringLiteral("Product Category for Container  Entry"),
                   QStringLiteral("Product Category"), "cmbName", parent)
{
}
