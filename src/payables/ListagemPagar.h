#pragma once

#include "core/DialogoRelatorio.h"
#include "core/Globais.h"

#include <functional>

class GrupoRadio;
class QPushButton;

// The selection dialogs of the payable title listings: the period of one date
// of the titles (settlement, issue or due date), both ends included, and the
// dialog's own conditions. The database selects the titles of the period; each
// becomes one title-listing row of TabBalancete, in order of that date.
class ListagemPagar : public DialogoRelatorio {
    Q_OBJECT
public:
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    // "Codigo Fornecedor ( 0 = Todos)", where the dialog has it.
    QLineEdit* EditFornecedor = nullptr;
    // "So em aberto" (default), "Baixados", "Todos", where the dialog has it.
    GrupoRadio* GrupoSituacao = nullptr;

protected:
    struct Forma {
        QString titulo;           // the dialog's caption
        QString cabecalho;        // its header
        QString colunaData;       // "BAIXA", "EMISSAO" or "VENCIMENTO"
        QString campoOrdem;       // the row field the listing runs by: "baixa", ...
        QString rotuloFornecedor; // empty: no supplier box
        bool situacao = false;    // the status group
    };
    ListagemPagar(const Forma& forma, QWidget* parent);

    // The supplier box (where the dialog has one, with the picker button that
    // `botaoFornecedor` makes for it), then the period's dates: the Enter order.
    void montaCampos(const std::function<QPushButton*(QLineEdit*)>& botaoFornecedor = {});
    // Below the dialog's own fields: the "Opção" group, the status group
    // (where the dialog has it), the progress bar and the buttons.
    void montaRodape();
    // The filter text of the period and the supplier; `extra` adds a condition.
    QString filtro(const QString& extra = {}) const;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    // Any further condition the filter carries (the settlement type).
    virtual QString condicaoExtra() const { return {}; }

    // The listing's report window with its captions: the period as typed and
    // the company's name.
    template <class Janela>
    std::unique_ptr<JanelaRelatorio> relatorio(std::shared_ptr<const report::ReportSource> linhas) {
        auto janela = std::make_unique<Janela>(std::move(linhas));
        janela->QRLabel53->setText(periodo(MaskEdit1, MaskEdit2));
        janela->QRLabel52->setText(NomeEmpresa);
        return janela;
    }

private:
    Forma m_forma;
};
