/*
 * Category Entry is a NameListForm over the category kind, with its combo box named cmbCategory.
 */
#include "frmCategoryEntry.h"

frmCategoryEntry::frmCategoryEntry(QWidget* parent)
    : NameListForm(items::categoryKind(), QStringLiteral("Category Entry"), QStringLiteral("Category Name"),
                   "cmbCategory", parent)
{
}
