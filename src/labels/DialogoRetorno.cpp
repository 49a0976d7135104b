/*
 * Lays out the period part of the return dialogs and turns its two dates into the bookings due
 * back.
 */
#include "labels/DialogoRetorno.h"

#include "platform/ui/DateEdit.h"

#include <QLabel>
#include <QLayout>

DialogoRetorno::DialogoRetorno(const QString& titulo, const QString& texto, QWidget* parent)
    : DialogoRelatorio(titulo, parent) {
    cabecalho(texto);
    auto* informe = new QLabel(QStringLiteral("Informe o período de retorno"), this);
    informe->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout()->addWidget(informe);
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
}

// Passes the return-specific captions, "&Retorno" and "&Confirme", to the base class's button row.
void DialogoRetorno::botoesDoRetorno() {
    botoes(QStringLiteral("&Retorno"), QStringLiteral("&Confirme"));
}

QList<Retorno> DialogoRetorno::retornos() const {
    return retornosDoPeriodo(data(MaskEdit1), data(MaskEdit2));
}
