#pragma once

#include "labels/AjusteLayout.h"

// ".: Ajusta Etiqueta :.": the layout of the simple labels (etiqueta2.INI,
// lines 0 to 8).
class TFormAjuEti2 : public AjusteLayout {
    Q_OBJECT
public:
    explicit TFormAjuEti2(QWidget* parent = nullptr);
};
