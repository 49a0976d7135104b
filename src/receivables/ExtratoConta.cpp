/*
 * Applies the current-account rule to a client's receivable rows. extratoDoCliente turns each row
 * into a debit line, a credit line, or both. It then sorts the lines by date and runs a balance
 * rounded to cents down them. contribuicaoDevedor gives one row's net effect on that balance, for
 * listings that sum rows without building lines. preencheExtrato copies finished lines into a
 * MemTable. The helpers pick each line's history text by the moment and by whether the row is the
 * client's sale title.
 */
#include "receivables/ExtratoConta.h"

#include "core/Numeros.h"
#include "platform/db/MemTable.h"

#include <QScopeGuard>
#include <QVariant>

#include <algorithm>

namespace {

bool tituloDoCliente(const LinhaRecebimento& linha, const QString& nomeCliente) {
    // Trailing or leading blanks on either name do not stop a match.
    return linha.nome.trimmed() == nomeCliente.trimmed();
}

bool tresDatas(const LinhaRecebimento& linha) {
    return linha.emissao.isValid() && linha.vencimento.isValid() && linha.baixa.isValid();
}

// Whether the row puts a debit on the statement: an open row with its emission
// date, or a settled sale title of the client, which was a debit before it was
// paid (only one with a due date where `soComVencimento`).
bool lancaDebito(const LinhaRecebimento& linha, bool titulo, bool soComVencimento) {
    // A row with no emission date never makes a debit, whatever else it holds.
    if (!linha.emissao.isValid())
        return false;
    if (!linha.baixa.isValid())
        return true;
    return titulo && (!soComVencimento || linha.vencimento.isValid());
}

QString historicoDebito(const LinhaRecebimento& linha, bool titulo, MomentoExtrato momento) {
    if (!titulo)
        return linha.nome;
    if (momento == MomentoExtrato::Impresso)
        return QStringLiteral("Fatura do Titulo ") + linha.duplicata;
    // The control number part of the title ("04-000125" gives "-000125").
    return linha.duplicata.mid(2, 12).trimmed() + QStringLiteral(" Debito na CC / Titulo ");
}

QString historicoCredito(const LinhaRecebimento& linha, bool titulo, MomentoExtrato momento) {
    if (!titulo)
        return linha.nome;
    switch (momento) {
    case MomentoExtrato::Impresso:
        return QStringLiteral("Pag do Titulo ") + linha.duplicata;
    case MomentoExtrato::Exclusao:
        return QStringLiteral("Pagamento do Titulo ") + linha.duplicata;
    default:
        return linha.duplicata.trimmed() + QStringLiteral(" Pagamento do Titulo ");
    }
}

LinhaExtrato linhaDe(const LinhaRecebimento& linha, const QDate& data, const QString& historico,
                     MomentoExtrato momento) {
    LinhaExtrato nova;
    nova.data = data;
    // Histories are cut to kTamanhoHistorico (25) characters, so long titles lose their ends.
    nova.historico = historico.left(kTamanhoHistorico);
    // The printed statement leaves the due date invalid and the entry 0, which preencheExtrato
    // then leaves empty.
    if (momento != MomentoExtrato::Impresso) {
        nova.vencimento = linha.vencimento;
        nova.entrada = linha.id;
    }
    return nova;
}

} // namespace

QList<LinhaExtrato> extratoDoCliente(const QList<LinhaRecebimento>& linhas,
                                     const QString& nomeCliente, MomentoExtrato momento) {
    const bool deixaQuitados =
        momento == MomentoExtrato::Atualizacao || momento == MomentoExtrato::Confirmacao;
    QList<LinhaExtrato> extrato;
    for (const LinhaRecebimento& linha : linhas) {
        // Under Atualizacao and Confirmacao a row with all three dates makes neither a debit nor a
        // credit line.
        if (deixaQuitados && tresDatas(linha))
            continue;
        const bool titulo = tituloDoCliente(linha, nomeCliente);
        // The printed statement shows the debit of a settled sale title only
        // for a title with a due date.
        if (lancaDebito(linha, titulo, momento == MomentoExtrato::Impresso)) {
            LinhaExtrato debito =
                linhaDe(linha, linha.emissao, historicoDebito(linha, titulo, momento), momento);
            debito.valor = linha.valor;
            extrato.append(debito);
        }
        // Any settled row makes a credit on its settlement date, so a settled sale title that also
        // made a debit nets to zero.
        if (linha.baixa.isValid()) {
            LinhaExtrato credito =
                linhaDe(linha, linha.baixa, historicoCredito(linha, titulo, momento), momento);
            credito.custo = linha.valor;
            extrato.append(credito);
        }
    }

    // A stable sort keeps the read order among rows of one date, and a row's debit stays ahead of
    // its own credit when both fall on one day.
    std::stable_sort(extrato.begin(), extrato.end(),
                     [](const LinhaExtrato& a, const LinhaExtrato& b) { return a.data < b.data; });
    double saldo = 0;
    for (LinhaExtrato& linha : extrato) {
        // Rounding at each step keeps the balance in cents: a debit of 10.00 and then a credit of
        // 4.50 give balances of 10.00 and 5.50.
        saldo = arredondaCentavos(saldo + linha.valor - linha.custo);
        linha.juros = saldo;
    }
    return extrato;
}

double contribuicaoDevedor(const LinhaRecebimento& linha, const QString& nomeCliente) {
    // Matches Atualizacao, which drops these rows, and such a row's debit and credit would cancel
    // anyway.
    if (tresDatas(linha))
        return 0;
    double contribuicao = 0;
    // Uses the printed statement's rule, so a settled sale title without a due date adds no debit,
    // only its credit.
    if (lancaDebito(linha, tituloDoCliente(linha, nomeCliente), true))
        contribuicao += linha.valor;
    if (linha.baixa.isValid())
        contribuicao -= linha.valor;
    return contribuicao;
}

void preencheExtrato(MemTable& destino, const QList<LinhaExtrato>& linhas) {
    destino.emptyTable();
    destino.disableControls();
    // The guard re-enables the controls even when a field lookup or post throws.
    const auto mostra = qScopeGuard([&destino] { destino.enableControls(); });
    for (const LinhaExtrato& linha : linhas) {
        destino.append();
        destino.fieldByName(QStringLiteral("DATA")).setValue(linha.data);
        destino.fieldByName(QStringLiteral("Historico")).setValue(linha.historico);
        // Vencimento and Entrada are set only when the line holds them, so the other rows keep
        // those fields null.
        if (linha.vencimento.isValid())
            destino.fieldByName(QStringLiteral("Vencimento")).setValue(linha.vencimento);
        destino.fieldByName(QStringLiteral("Valor")).setValue(linha.valor);
        destino.fieldByName(QStringLiteral("Custo")).setValue(linha.custo);
        destino.fieldByName(QStringLiteral("Juros")).setValue(linha.juros);
        if (linha.entrada != 0)
            destino.fieldByName(QStringLiteral("Entrada")).setValue(double(linha.entrada));
        destino.post();
    }
    // Leaves the cursor on the first row.
    destino.first();
}
