#pragma once

#include "labels/DialogoRetorno.h"

class CampoAlturaEtiqueta;

// "::  Gera Etiquetas ::": address labels of the clients due back in a period,
// one label per booking, three across a Letter page; always previewed.
class TFormHistEtiq : public DialogoRetorno {
    Q_OBJECT
public:
    explicit TFormHistEtiq(QWidget* parent = nullptr);
    ~TFormHistEtiq() override;

    CampoAlturaEtiqueta* EditAltura = nullptr;

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
