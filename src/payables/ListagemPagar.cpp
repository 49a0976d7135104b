/*
 * Provides the base of the payable-title listing dialogs. A Forma, set by each subclass, chooses
 * the caption, the date column, the row order and the optional boxes. montaCampos and montaRodape
 * lay out the fields in that order. selecionaLinhas sorts and filters TabPagArq with filtro plus
 * the subclass's condicaoExtra, then copies each title that passes the status check into
 * TabBalancete as a listing row.
 */
#include "payables/ListagemPagar.h"

#include "core/LinhasRelatorio.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "platform/ui/DateEdit.h"
#include "receivables/GrupoRadio.h"
#include "receivables/LinhaTitulo.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

ListagemPagar::ListagemPagar(const Forma& forma, QWidget* parent)
    : DialogoRelatorio(forma.titulo, parent), m_forma(forma) {}

void ListagemPagar::montaCampos(const std::function<QPushButton*(QLineEdit*)>& botaoFornecedor) {
    cabecalho(m_forma.cabecalho);
    // An empty label means the dialog has no supplier box, so EditFornecedor stays null, and
    // filtro and the layout both check for that.
    if (!m_forma.rotuloFornecedor.isEmpty()) {
        EditFornecedor = campoNumero();
        // The picker button is built around the supplier box, so it can write the chosen code
        // there.
        if (botaoFornecedor)
            linha(m_forma.rotuloFornecedor, {EditFornecedor, botaoFornecedor(EditFornecedor)});
        else
            linha(m_forma.rotuloFornecedor, {EditFornecedor});
    }
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
}

void ListagemPagar::montaRodape() {
    grupoOpcao();
    if (m_forma.situacao) {
        GrupoSituacao = new GrupoRadio(QStringLiteral("Opção"), kItensSituacao, 0, this);
        layout()->addWidget(GrupoSituacao);
    }
    barraProgresso();
    botoes();
}

QString ListagemPagar::filtro(const QString& extra) const {
    // Both ends are included. For example, with colunaData "VENCIMENTO" this gives "VENCIMENTO >=
    // d1 and VENCIMENTO <= d2", each date in the form DataSQLCurta returns.
    QString condicao = m_forma.colunaData + QStringLiteral(" >= ") +
                       DataSQLCurta(texto(MaskEdit1)) + QStringLiteral(" and ") +
                       m_forma.colunaData + QStringLiteral(" <= ") + DataSQLCurta(texto(MaskEdit2));
    if (EditFornecedor) {
        // The box is trimmed in place, so the quoted code in the filter carries no blanks. For
        // example, " 15 " becomes a condition on the text "15".
        EditFornecedor->setText(EditFornecedor->text().trimmed());
        // A code that reads as 0 adds no condition, so every supplier is listed.
        if (inteiro(EditFornecedor) != 0)
            condicao += QStringLiteral(" and Codigo = ") + entreAspas(EditFornecedor->text());
    }
    if (!extra.isEmpty())
        condicao += QStringLiteral(" and ") + extra;
    return condicao;
}

std::shared_ptr<const report::ReportSource> ListagemPagar::selecionaLinhas() {
    Table& titulos = Tabela->TabPagArq;
    MemTable& balancete = Tabela->TabBalancete;
    // The listing order is set on the memory table before any row is copied, so rows sort by the
    // chosen date field as they are inserted.
    balancete.setSortFields(LinhaTitulo::ordemDaListagem(m_forma.campoOrdem));
    ordenaTabela(titulos, LinhaTitulo::kOrdemDaCopia);
    aplicaFiltro(titulos, filtro(condicaoExtra()));
    // Without the status group, the index used is 2, the same as the group's third option.
    const int situacao = GrupoSituacao ? GrupoSituacao->indice() : 2;
    // The row helper is built once for the two tables and inserts whatever title is current when
    // the callback runs.
    const LinhaTitulo linha(titulos, balancete);
    return copiaLinhas(titulos, balancete, [&](const Dataset&, MemTable&) {
        if (passaSituacao(situacao, linha.baixa()))
            linha.insere();
    });
}
