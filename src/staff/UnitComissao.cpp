#include "staff/UnitComissao.h"

#include "cash/CampoValor.h"
#include "cash/RelatorioCaixa.h"
#include "cash/UnitVerCaixa.h"
#include "core/ErroConversao.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"
#include "staff/Funcionario.h"
#include "staff/UnitAltCom.h"
#include "staff/UnitComissaoQui.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The lines of one professional's cash range beside their client's name and
// the cost of what they sold, in one statement. The client and the product of
// a code are the first ones by ID, as the registers find them. A product line
// costs its product's CUSTO times the units that went out of stock for it: the
// sale's own ledger exits (NFISCAL = the control number, CODIGO = the code the
// line keeps). Two lines of one product in one sale are paired with its exits
// in the order the closing wrote them (the line after k earlier ones takes the
// exit after k earlier ones). Once a line or an exit of that product in the
// sale has been deleted (in the commission editing or the ledger correction)
// the order no longer pairs them, and a line takes the exit whose units times
// price come nearest its value, as does the only line of its product in the
// sale. A line whose exit is gone from the ledger counts one unit.
//
// Every lookup runs on the index of its code or control number alone; the
// "+ 0" and "|| ''" keep the engine from also walking the primary key (for
// "ORDER BY ID" and "ID <=" it would go through the keys from the first one)
// or the index of a product code that thousands of exits share.
const QString kLinhasDaComissao = QStringLiteral(R"(
SELECT L.ID, L.DATA, L.TIPO, L.CODIGO, L.VALOR, L.CONTROLE, L.CLIENTE, L.CAIXA, L.SERVICO,
       L.COMISSAO, L.SERVICONOME, L.COMANDA,
       (SELECT FIRST 1 C.NOME FROM CLIENTES C WHERE C.CODIGO = L.CLIENTE ORDER BY C.ID + 0)
         AS "NomeCliente",
       IIF(L.SERVICO IS NULL, 0,
           COALESCE((SELECT FIRST 1 P.CUSTO FROM PRODUTOS P WHERE P.CODIGO = L.SERVICO
                      ORDER BY P.ID + 0), 0)
           * COALESCE(IIF(L.LINHAS > 1 AND L.LINHAS = (SELECT COUNT(*) FROM ESTFIC E
                                       WHERE E.NFISCAL = L.CONTROLE AND E.CODIGO || '' = L.SERVICO),
                          (SELECT FIRST 1 SKIP ((SELECT COUNT(*) FROM SERVICO S2
                                                  WHERE S2.CONTROLE = L.CONTROLE
                                                    AND S2.SERVICO || '' = L.SERVICO
                                                    AND S2.ID + 0 < L.ID))
                                  E.SAIDA FROM ESTFIC E
                            WHERE E.NFISCAL = L.CONTROLE AND E.CODIGO || '' = L.SERVICO
                            ORDER BY E.ID + 0),
                          (SELECT FIRST 1 E.SAIDA FROM ESTFIC E
                            WHERE E.NFISCAL = L.CONTROLE AND E.CODIGO || '' = L.SERVICO
                            ORDER BY ABS(E.SAIDA * E.VALOR - L.VALOR) NULLS LAST, E.ID + 0)),
                      1)) AS CUSTO
FROM (SELECT S.*,
             IIF(S.SERVICO IS NULL, 0,
                 (SELECT COUNT(*) FROM SERVICO S2
                   WHERE S2.CONTROLE = S.CONTROLE AND S2.SERVICO || '' = S.SERVICO)) AS LINHAS
        FROM SERVICO S
       WHERE S.CAIXA >= :CAIXA1 AND S.CAIXA <= :CAIXA2 AND S.CODIGO = :CODIGO
         AND S.TIPO IN (%1)) L
ORDER BY L.CAIXA, L.ID)");

} // namespace

TFormComissao::TFormComissao(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Relatorio de taxa de serviço"), parent) {
    montaTela();
    defineFicaAberto(true);
    withErrorBox([this] {
        abreTabela(Tabela->TabVales);
        abreTabela(Tabela->TabServico);
        abreTabela(Tabela->TabVendedor);
        abreTabela(Tabela->TabEmpresa);
        carregaAtendentes();
    });
}

TFormComissao::~TFormComissao() = default;

void TFormComissao::montaTela() {
    cabecalho(QStringLiteral("Relatorio taxa de Serviço"));

    EditCaixa1 = campoCaixa();
    BotaoCaixa1 = botaoCaixa<TFormVerCaixa>(EditCaixa1);
    EditCaixa2 = campoCaixa();
    BotaoCaixa2 = botaoCaixa<TFormVerCaixa>(EditCaixa2);
    linha(
        QStringLiteral("Caixa de Numero"),
        {EditCaixa1, BotaoCaixa1, new QLabel(QStringLiteral("a"), this), EditCaixa2, BotaoCaixa2});

    ComboAtendente = new QComboBox(this);
    ComboAtendente->setEditable(true);
    ComboAtendente->setInsertPolicy(QComboBox::NoInsert);
    ComboAtendente->setMinimumWidth(280);
    registraCampo(ComboAtendente);
    linha(QStringLiteral("Atendente"), {ComboAtendente});

    // Pick lists: a text that matches none of their items cannot be typed.
    ComboTipoComissao = new QComboBox(this);
    ComboTipoComissao->addItems({QStringLiteral("0-Informar Percentual"),
                                 QStringLiteral("1-Utilizar o informado no cadastro do produto")});
    linha(QStringLiteral("Tipo de Comissão"), {ComboTipoComissao});

    EditPercentual = new CampoValor(this);
    EditPercentual->setFixedWidth(96);
    EditPercentual->setAlignment(Qt::AlignRight);
    registraCampo(EditPercentual);
    linha(QStringLiteral("Informe o Percentual da Comissão"), {EditPercentual});

    ComboTiposPagamento = new QComboBox(this);
    ComboTiposPagamento->addItems({QStringLiteral("Todos tipos de pagamentos"),
                                   QStringLiteral("Serv pago C/Cartão Cred/Deb"),
                                   QStringLiteral("Serv pago C/Din/Che/Outros")});
    linha(QStringLiteral("Tipos de Pagamentos"), {ComboTiposPagamento});

    EditDesconto = new CampoValor(this);
    EditDesconto->setText(QStringLiteral("3,5"));
    EditDesconto->setFixedWidth(96);
    EditDesconto->setAlignment(Qt::AlignRight);
    linha(QStringLiteral("Desc/Taxas p/cartão"), {EditDesconto});

    botoes();
    BotaoImprimir->setToolTip(dicaDeImpressao());
    BotaoEditar = new QPushButton(QStringLiteral("&Editar Arquivo"), this);
    // Between "&Imprimir" and "&Retornar".
    for (QObject* filho : layout()->children()) {
        auto* fila = qobject_cast<QBoxLayout*>(filho);
        if (fila && fila->indexOf(BotaoRetornar) >= 0) {
            fila->insertWidget(fila->indexOf(BotaoRetornar), BotaoEditar);
            break;
        }
    }
    connect(BotaoEditar, &QPushButton::clicked, this, &TFormComissao::BotaoEditarClick);
    connect(ComboTipoComissao, &QComboBox::currentIndexChanged, this,
            &TFormComissao::ComboTipoComissaoChange);
    // Widgets take the focus in the order they were made; the edit button came last.
    QWidget::setTabOrder(BotaoImprimir, BotaoEditar);
    QWidget::setTabOrder(BotaoEditar, BotaoRetornar);
    resize(560, 340);
}

void TFormComissao::carregaAtendentes() {
    Table& vendedor = Tabela->TabVendedor;
    const int codigo = vendedor.fieldIndex(QStringLiteral("CODIGO"));
    const int nome = vendedor.fieldIndex(QStringLiteral("NOME"));
    vendedor.sync();
    for (int linha = 0; linha < vendedor.loadedRowCount(); ++linha)
        ComboAtendente->addItem(
            FormataDireita(QStringLiteral("00000"), 5, vendedor.valueAt(linha, codigo).toDouble()) +
            QLatin1Char(' ') + vendedor.valueAt(linha, nome).toString());
    ComboAtendente->setCurrentIndex(ComboAtendente->count() > 0 ? 0 : -1);
}

void TFormComissao::showEvent(QShowEvent* evento) {
    DialogoRelatorio::showEvent(evento);
    if (m_teclasLigadas)
        return;
    m_teclasLigadas = true;
    // Installed after the dialog's own chain, so these come first.
    auto* enter = new EnterChain(this);
    enter->link(ComboAtendente, ComboTipoComissao);
    enter->link(EditDesconto, BotaoImprimir);
    ComboTipoComissao->installEventFilter(this);
}

bool TFormComissao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ComboTipoComissao && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ComboTipoComissaoChange();
            if (EditPercentual->isEnabled())
                EditPercentual->setFocus(Qt::TabFocusReason);
            else
                BotaoImprimir->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return DialogoRelatorio::eventFilter(objeto, evento);
}

void TFormComissao::ComboTipoComissaoChange() {
    EditPercentual->setEnabled(!percentualDoProduto());
}

bool TFormComissao::percentualDoProduto() const {
    return ComboTipoComissao->currentText().startsWith(u'1');
}

QString TFormComissao::codigoAtendente() const {
    return ComboAtendente->currentText().left(5);
}

QString TFormComissao::filtroDoPeriodo(const QString& codigo) const {
    return QStringLiteral("Caixa >= ") + entreAspas(EditCaixa1->text()) +
           QStringLiteral(" and caixa <= ") + entreAspas(EditCaixa2->text()) +
           QStringLiteral(" and Codigo = ") + entreAspas(codigo);
}

void TFormComissao::verifica() {
    DialogoRelatorio::verifica();
    if (!EditPercentual->valor())
        EditPercentual->setText(QStringLiteral("0"));
    bool ok = false;
    codigoAtendente().trimmed().toLongLong(&ok);
    if (!ok)
        throw ErroConversao(
            QStringLiteral("'%1' não é um código de atendente válido").arg(codigoAtendente()));
}

std::shared_ptr<const report::ReportSource> TFormComissao::selecionaLinhas() {
    const QString p = codigoAtendente();
    const QString c = QString::number(p.trimmed().toLongLong());

    aplicaFiltro(Tabela->TabVales, QStringLiteral("Codigo = ") + entreAspas(p));
    m_saldo = saldoDevedor(Tabela->TabVales);

    QString tipos;
    switch (ComboTiposPagamento->currentIndex()) {
    case 1:
        tipos = QStringLiteral("9");
        break;
    case 2:
        tipos = QStringLiteral("1, 7");
        break;
    default:
        tipos = QStringLiteral("1, 9, 7");
        break;
    }
    if (!m_linhas)
        m_linhas = new Query(LOGON->Logon, this);
    const auto linhas = refazConsulta(*m_linhas, {kLinhasDaComissao.arg(tipos)},
                                      {{QStringLiteral("CAIXA1"), inteiro(EditCaixa1)},
                                       {QStringLiteral("CAIXA2"), inteiro(EditCaixa2)},
                                       {QStringLiteral("CODIGO"), c.toLongLong()}});

    // A code no professional has shows no rent, not another professional's.
    Table& vendedor = Tabela->TabVendedor;
    m_aluguel = vendedor.locate(QStringLiteral("CODIGO"), p.trimmed())
                    ? vendedor.fieldByName(QStringLiteral("ALUGUEL")).asFloat()
                    : 0.0;
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormComissao::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    const ParametrosComissao parametros{percentualDoProduto(), EditPercentual->text(),
                                        EditDesconto->text()};
    auto janela = std::make_unique<TFormcomissaoQui>(std::move(linhas),
                                                     dadosEmpresa(Tabela->TabEmpresa), parametros);
    const QString atendente = ComboAtendente->currentText().left(20);
    janela->QRLabelPeriodo->setText(QStringLiteral("Caixa do periodo de:") + EditCaixa1->text() +
                                    QStringLiteral(" a ") + EditCaixa2->text());
    janela->QRLabelAtendente->setText(atendente);
    janela->QRLabelDesconto->setText(EditDesconto->text());
    janela->QRLabelFuncionario->setText(atendente);
    janela->QRLabelSaldo->setText(formataMascara(QStringLiteral("0.00"), m_saldo));
    janela->QRLabelAluguel->setText(formataMascara(QStringLiteral("0.00"), m_aluguel));
    return janela;
}

void TFormComissao::BotaoEditarClick() {
    withErrorBox([this] {
        Table& servico = Tabela->TabServico;
        aplicaFiltro(servico, filtroDoPeriodo(codigoAtendente()) +
                                  QStringLiteral(" and (tipo = '1' or tipo = '7')"));
        TFormAltCom janela(this);
        exibeModal(janela);
        servico.setFiltered(false);
        servico.setFilter(QString());
    });
}
