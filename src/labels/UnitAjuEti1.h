#pragma once

#include "labels/AjusteLayout.h"

// ".: Ajustar Etiqueta :.": the layout of the barcode labels (etiqueta1.INI,
// lines 0 to 5).
class TFormAjuEti1 : public AjusteLayout {
    Q_OBJECT
public:
    explicit TFormAjuEti1(QWidget* parent = nullptr);
};
