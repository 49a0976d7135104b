#pragma once

#include "registers/Cadastro.h"

// ".:  Cadastro de Fornecedor  :.": the supplier register. Opened from the
// ribbon by master operators only; modal, closed with "Retornar".
class TFormForne : public Cadastro {
    Q_OBJECT
public:
    explicit TFormForne(QWidget* parent = nullptr);
    ~TFormForne() override;

protected:
    void abreLocalizador() override;
};
