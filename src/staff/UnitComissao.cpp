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
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

// The first client and product of each code (by ID, as the registers find
// them), read one code at a time on their indexes: the report reads only
// the names and costs of the rows it prints.
QHash<qint64, QString> nomesDosClientes(const QSet<qint64>& codigos) {
    QHash<qint64, QString> nomes;
    Query consulta(LOGON->Logon);
    consulta.setSql(
        QStringLiteral("SELECT FIRST 1 NOME FROM CLIENTES WHERE CODIGO = :CODIGO ORDER BY ID"));
    for (const qint64 codigo : codigos) {
        consulta.close();
        consulta.setParam(QStringLiteral("CODIGO"), codigo);
        consulta.open();
        if (!consulta.isEmpty())
            nomes.insert(codigo, consulta.fieldByName(QStringLiteral("NOME")).asString());
    }
    return nomes;
}

QHash<QString, double> custosDosProdutos(const QSet<QString>& codigos) {
    QHash<QString, double> custos;
    Query consulta(LOGON->Logon);
    consulta.setSql(
        QStringLiteral("SELECT FIRST 1 CUSTO FROM PRODUTOS WHERE CODIGO = :CODIGO ORDER BY ID"));
    for (const QString& codigo : codigos) {
        consulta.close();
        consulta.setParam(QStringLiteral("CODIGO"), codigo);
        consulta.open();
        if (!consulta.isEmpty())
            custos.insert(codigo, consulta.fieldByName(QStringLiteral("CUSTO")).asFloat());
    }
    return custos;
}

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

    filtraTabela(Tabela->TabVales, QStringLiteral("Codigo = ") + entreAspas(p));
    m_saldo = saldoDevedor(Tabela->TabVales);

    QString tipos;
    switch (ComboTiposPagamento->currentIndex()) {
    case 1:
        tipos = QStringLiteral(" and tipo = '9'");
        break;
    case 2:
        tipos = QStringLiteral(" and (tipo = '1' or tipo = '7')");
        break;
    default:
        tipos = QStringLiteral(" and (tipo = '1' or tipo = '9' or tipo = '7')");
        break;
    }
    const auto servico = filtraTabela(Tabela->TabServico, filtroDoPeriodo(c) + tipos);

    // Each line beside its client's name and the cost of its own product.
    const int cliente = servico->fieldIndex(QStringLiteral("CLIENTE"));
    const int produto = servico->fieldIndex(QStringLiteral("SERVICO"));
    QSet<qint64> clientes;
    QSet<QString> produtos;
    for (int linha = 0; linha < servico->rowCount(); ++linha) {
        if (!servico->value(linha, cliente).isNull())
            clientes.insert(servico->value(linha, cliente).toLongLong());
        const QString codigo = servico->value(linha, produto).toString();
        if (!codigo.isEmpty())
            produtos.insert(codigo);
    }
    const QHash<qint64, QString> nomes = nomesDosClientes(clientes);
    const QHash<QString, double> custos = custosDosProdutos(produtos);

    QStringList campos = servico->fields();
    campos << QStringLiteral("NomeCliente") << QStringLiteral("CUSTO");
    auto linhas = std::make_shared<report::MemorySource>(campos);
    linhas->reserve(servico->rowCount());
    for (int linha = 0; linha < servico->rowCount(); ++linha) {
        QVariantList valores;
        for (int campo = 0; campo < servico->fields().size(); ++campo)
            valores << servico->value(linha, campo);
        const QVariant codigoCliente = servico->value(linha, cliente);
        valores << (codigoCliente.isNull() ? QString() : nomes.value(codigoCliente.toLongLong()))
                << custos.value(servico->value(linha, produto).toString(), 0.0);
        linhas->addRow(valores);
    }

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
        filtraTabela(servico, filtroDoPeriodo(codigoAtendente()) +
                                  QStringLiteral(" and (tipo = '1' or tipo = '7')"));
        TFormAltCom janela(this);
        exibeModal(janela);
        servico.setFiltered(false);
        servico.setFilter(QString());
    });
}
