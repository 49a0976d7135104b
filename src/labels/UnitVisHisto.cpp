/*
 * Selects the period's bookings, matches each one to its client by code in memory, and hands rows
 * of eight columns, in the order the listing names them, to the return listing together with the
 * company name read through the logon connection.
 */
#include "labels/UnitVisHisto.h"

#include "core/Consultas.h"
#include "data/UnitLogon.h"
#include "labels/ClientesPorCodigo.h"
#include "labels/UnitVisHisQui.h"

TFormVisHisto::TFormVisHisto(QWidget* parent)
    : DialogoRetorno(QStringLiteral(".: Visualiza Retorno Cliente :."),
                     QStringLiteral("Relatório Retorno Cliente"), parent) {
    botoesDoRetorno();
    resize(420, 200);
}

TFormVisHisto::~TFormVisHisto() = default;

// Bookings live in the history database and clients in the main one: each
// booking's client is found by its code.
std::shared_ptr<const report::ReportSource> TFormVisHisto::selecionaLinhas() {
    const QList<Retorno> lista = retornos();
    const QHash<qint64, ClienteContato> clientes =
        clientesPorCodigo(LOGON->Logon, clientesDosRetornos(lista));
    auto linhas = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("DATA"), QStringLiteral("VALIDADE"),
                    QStringLiteral("FUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("FONE"),
                    QStringLiteral("SERVICO"), QStringLiteral("OBS1"), QStringLiteral("EMAIL")});
    // Sized to one row per booking; a booking is never skipped, even without its client.
    linhas->reserve(int(lista.size()));
    for (const Retorno& r : lista) {
        // A code missing from the hash prints clienteNaoEncontrado's text in place of the name,
        // with an empty phone.
        const auto cliente = clientes.constFind(r.cliente);
        const bool achou = cliente != clientes.cend();
        // Text is cut to its column: the professional and the name to 15 characters, the service
        // and the note to 20, so a 30-character service keeps its first 20.
        linhas->addRow({r.data, r.validade, r.funcionario.left(15),
                        achou ? cliente->nome.left(15) : clienteNaoEncontrado(r.cliente),
                        achou ? cliente->fone : QString(), r.servico.left(20), r.obs1.left(20),
                        QStringLiteral("e-mail : ") + (achou ? cliente->email : QString())});
    }
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormVisHisto::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormVisHistQui>(std::move(linhas), nomeDaEmpresa(LOGON->Logon));
}
