#pragma once

#include "registers/Cadastro.h"

// ".: Grupos / Família :.": the groups that classify the products. The edits
// are not bound: "Confirme" writes the group of the typed code, changing it
// when it exists and creating it when not. Opened from the ribbon by master
// operators only.
class TFormTipos : public Cadastro {
    Q_OBJECT
public:
    explicit TFormTipos(QWidget* parent = nullptr);
    ~TFormTipos() override;
};
