#pragma once
// Administrative > Category Entry: the item categories. A category that items carry cannot be deleted.

#include "NameListForm.h"

class frmCategoryEntry : public NameListForm {
    Q_OBJECT
public:
    explicit frmCategoryEntry(QWidget* parent = nullptr);
};
