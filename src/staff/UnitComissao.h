#pragma once

#include "core/DialogoRelatorio.h"

class CampoValor;
class Query;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Relatorio de taxa de serviço": the commission report of one professional
// over a range of cash numbers (TFormcomissaoQui), and the editing of the same
// rows (TFormAltCom). Previews always; stays open for the next professional.
class TFormComissao : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormComissao(QWidget* parent = nullptr);
    ~TFormComissao() override;

    QLineEdit* EditCaixa1 = nullptr; // "Caixa de Numero"
    QLineEdit* EditCaixa2 = nullptr; // "a"
    QPushButton* BotaoCaixa1 = nullptr;
    QPushButton* BotaoCaixa2 = nullptr;
    // "Atendente": "00005 ANA" per professional; the text may be typed, its
    // first five characters are the code.
    QComboBox* ComboAtendente = nullptr;
    QComboBox* ComboTipoComissao = nullptr; // "0-Informar Percentual", "1-Utilizar ..."
    CampoValor* EditPercentual = nullptr;   // "Informe o Percentual da Comissão"
    QComboBox* ComboTiposPagamento = nullptr;
    CampoValor* EditDesconto = nullptr; // "Desc/Taxas p/cartão", "3,5"
    QPushButton* BotaoEditar = nullptr; // "&Editar Arquivo"

public slots:
    void BotaoEditarClick();
    // "Tipo de Comissão" chosen: the typed percent only for "0-".
    void ComboTipoComissaoChange();

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void carregaAtendentes();
    QString codigoAtendente() const; // p: the first five characters
    bool percentualDoProduto() const;
    // "Caixa >= 'a' and caixa <= 'b' and Codigo = 'c'" before the kinds.
    QString filtroDoPeriodo(const QString& codigo) const;

    Query* m_linhas = nullptr; // the report's lines, read again for each print
    double m_saldo = 0;
    double m_aluguel = 0;
    bool m_teclasLigadas = false;
};
