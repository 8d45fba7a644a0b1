#pragma once
// Administrative > Product Category for Container Entry: the product categories that container orders offer.

#include "NameListForm.h"

class frmProductCategoryForContainerEntry : public NameListForm {
    Q_OBJECT
public:
    explicit frmProductCategoryForContainerEntry(QWidget* parent = nullptr);
};
