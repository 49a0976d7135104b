/*
 * Adds a label-height field to the return dialog, turns the period's bookings into address labels
 * and opens the label page with its row band set to that height. verifica runs the base checks
 * before rewriting the height through alturaValida.
 */
#include "labels/UnitHistEtiq.h"

#include "data/UnitLogon.h"
#include "labels/ClientesPorCodigo.h"
#include "labels/EtiHist.h"
#include "labels/PaginaEtiquetas.h"
#include "labels/UnitHisEtiQui.h"

TFormHistEtiq::TFormHistEtiq(QWidget* parent)
    : DialogoRetorno(QStringLiteral("::  Gera Etiquetas ::"), QStringLiteral("Gerar Etiquetas"),
                     parent) {
    EditAltura = new CampoAlturaEtiqueta(this);
    registraCampo(EditAltura);
    linha(QStringLiteral("Tamanho da Etiqueta (megapixal)"), {EditAltura});
    botoesDoRetorno();
    resize(440, 220);
}

TFormHistEtiq::~TFormHistEtiq() = default;

void TFormHistEtiq::verifica() {
    DialogoRetorno::verifica();
    // The field is rewritten with what alturaValida returns, so the text criaRelatorio reads is
    // that value.
    EditAltura->setText(alturaValida(EditAltura->text()));
}

// A booking whose client was deleted gives no label: another client's
// address would go out in its place.
std::shared_ptr<const report::ReportSource> TFormHistEtiq::selecionaLinhas() {
    QList<EnderecoEtiqueta> enderecos;
    for (const ClienteContato& c :
         clientesExistentes(LOGON->Logon, clientesDosRetornos(retornos())))
        enderecos.append({c.nome, c.endereco, c.cidade, c.estado, c.cep});
    // Passes false here, while the direct-mail dialog passes true for the same kind of page.
    return bandasDeEtiquetas(enderecos, false);
}

std::unique_ptr<JanelaRelatorio>
TFormHistEtiq::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormHisEtiQui>(std::move(linhas));
    // The band height is the field's text as a whole number; toInt gives 0 for text it cannot
    // read.
    janela->QRBand1->setHeight(EditAltura->text().toInt());
    return janela;
}
