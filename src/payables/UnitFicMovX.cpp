#include "payables/UnitFicMovX.h"

#include "core/ErroConversao.h"
#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBuscaFor.h"
#include "payables/ConsultasPagar.h"
#include "payables/UnitFicPQui.h"
#include "platform/ui/DateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormFicMovX::TFormFicMovX(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Ficha de Movimento / Fornecedor"), parent) {
    cabecalho(QStringLiteral("Ficha de Movimento"));
    // A plain edit: a code that is not a number stops the print with its error.
    EditFornecedor = new QLineEdit(QStringLiteral("0"), this);
    EditFornecedor->setFixedWidth(96);
    registraCampo(EditFornecedor);
    BotaoFornecedor = botaoCliente<TFormBuscaFor>(EditFornecedor, [this] {
        EditFornecedor->setText(FormataDireita(QStringLiteral("000000"), 6, double(fornecedor())));
    });
    linha(QStringLiteral("Codigo do  Fornecedor"), {EditFornecedor, BotaoFornecedor});
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    grupoOpcao();
    botoes();
    resize(420, 260);
}

TFormFicMovX::~TFormFicMovX() = default;

qint64 TFormFicMovX::fornecedor() const {
    return leInteiro(EditFornecedor->text()).value_or(0);
}

void TFormFicMovX::verifica() {
    const NumeroDigitado codigo = leCampoNumerico(QStringLiteral("Codigo do  Fornecedor"),
                                                  EditFornecedor->text(), kColunaInteira);
    // A number no supplier code holds names no supplier (cut to 32 bits it
    // would name another one): it is refused with the field named.
    if (codigo.situacao == SituacaoNumero::GrandeDemais)
        throw ErroConversao(codigo.recusa);
    if (!codigo.aceito())
        throw ErroConversao(QStringLiteral("'%1' não é um código de fornecedor válido")
                                .arg(EditFornecedor->text()));
    if (codigo.valor == 0) {
        accept();
        throw RecusaRelatorio{};
    }
    DialogoRelatorio::verifica();
}

std::shared_ptr<const report::ReportSource> TFormFicMovX::selecionaLinhas() {
    abreTabela(Tabela->TabEmpresa);
    Table& razao = Tabela->TabPagFic;
    // The supplier's rows by date, and in the order they were written.
    ordenaTabela(razao, QStringLiteral("DATA;ID"));
    return filtraTabela(razao,
                        QStringLiteral("Codigo = ") + entreAspas(QString::number(fornecedor())) +
                            QStringLiteral(" and Data >= ") + DataSQLCurta(texto(MaskEdit1)) +
                            QStringLiteral(" and Data <= ") + DataSQLCurta(texto(MaskEdit2)));
}

std::unique_ptr<JanelaRelatorio>
TFormFicMovX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // A code that no supplier has prints under an empty name.
    const QString nome = nomeDoFornecedor(fornecedor()).value_or(QString());
    auto janela = std::make_unique<TFormFicPQui>(std::move(linhas));
    janela->QRLabel52->setText(NomeEmpresa);
    janela->QRLabelFornecedor->setText(
        FormataDireita(QStringLiteral("#0"), 7, double(fornecedor())) + QStringLiteral("  -  ") +
        nome);
    janela->QRLabel53->setText(periodo(MaskEdit1, MaskEdit2));
    return janela;
}
