/*
 * Builds the product-per-client report dialog. It filters TabEstFic to one client's sale exits
 * within a cash range, turns each exit into a Table1 line named by its product or by its history,
 * and passes the lines to TFormFicCliQui. Fields are corrected when the operator leaves them and
 * checked again in verifica. In "Sintético" mode, exits of the same class merge into one line with
 * a summed quantity; in "Analítico" mode, each exit keeps its own line. Product names are cached
 * in m_produtos for the length of one run.
 */
#include "receivables/UnitFicCli.h"

#include "cash/UnitVerCaixa.h"
#include "core/Consultas.h"
#include "core/ErroConversao.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Values.h"
#include "platform/ui/ErrorBox.h"
#include "receivables/LancamentoConta.h"
#include "receivables/UnitFicCliQui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// True only when values::parseInteger accepts the text. Both cash fields and verifica use it.
bool inteiroValido(const QString& texto) {
    return values::parseInteger(texto).has_value();
}

} // namespace

TFormFicCli::TFormFicCli(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Movimento de Produto por clientes :."), parent) {
    Table1 = new MemTable(this);
    Table1->setObjectName(QStringLiteral("Table1"));
    // The sequence number sorts as a number: the tenth line after the ninth.
    Table1->addDataField(QStringLiteral("index"), FieldType::Integer);
    Table1->addDataField(QStringLiteral("Classe"), FieldType::Text, 30);
    Table1->addDataField(QStringLiteral("Nome"), FieldType::Text, 40);
    Table1->addDataField(QStringLiteral("Unidade"), FieldType::Text, 15);
    Table1->addDataField(QStringLiteral("sai"), FieldType::Float);
    Table1->addDataField(QStringLiteral("custo"), FieldType::Float);
    Table1->addDataField(QStringLiteral("Data"), FieldType::Text, 15);
    Table1->setSortFields(QStringLiteral("index"));
    montaTela();
    try {
        abreTabela(Tabela->TabEmpresa);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormFicCli::~TFormFicCli() = default;

void TFormFicCli::montaTela() {
    cabecalho(QStringLiteral("Relatório produto por Cliente"));
    EditCliente = new QLineEdit(this);
    EditCliente->setFixedWidth(96);
    EditCliente->setToolTip(QStringLiteral("Filtra a ficha pelo cliente informado"));
    registraCampo(EditCliente);
    LabelNome = new QLabel(QStringLiteral("*"), this);
    BotaoCliente = botaoCliente<TFormBusca>(EditCliente, [this] { EditCliente->setFocus(); });
    linha(QStringLiteral("Codigo do Cliente"), {EditCliente, BotaoCliente, LabelNome});
    connect(EditCliente, &QLineEdit::editingFinished, this, &TFormFicCli::EditClienteExit);

    EditCaixa1 = campoNumero();
    BotaoCaixa1 = botaoCaixa<TFormVerCaixa>(EditCaixa1);
    EditCaixa2 = campoNumero();
    BotaoCaixa2 = botaoCaixa<TFormVerCaixa>(EditCaixa2);
    linha(
        QStringLiteral("do Caixa Numero"),
        {EditCaixa1, BotaoCaixa1, new QLabel(QStringLiteral("a"), this), EditCaixa2, BotaoCaixa2});
    for (QLineEdit* caixa : {EditCaixa1, EditCaixa2})
        connect(caixa, &QLineEdit::editingFinished, this, [caixa] {
            if (!inteiroValido(caixa->text()))
                caixa->setText(QStringLiteral("0"));
        });

    ComboTipo = new QComboBox(this);
    ComboTipo->addItems({QStringLiteral("Analítico"), QStringLiteral("Sintético")});
    // Index 1 ("Sintético") is the default, and selecionaLinhas treats that index as the merged
    // mode.
    ComboTipo->setCurrentIndex(1);
    registraCampo(ComboTipo);
    linha(QStringLiteral("Tipo de Relatório"), {ComboTipo});

    EditProduto = new QLineEdit(QStringLiteral("0"), this);
    EditProduto->setFixedWidth(96);
    registraCampo(EditProduto);
    BotaoProduto = botaoProduto<TFormLcPro>(EditProduto);
    linha(QStringLiteral("Cod Produto"),
          {EditProduto, BotaoProduto, new QLabel(QStringLiteral("(0 \"Zero\" para todos)"), this)});
    // A product field left empty gets "0", the value for all products.
    connect(EditProduto, &QLineEdit::editingFinished, this, [this] {
        if (EditProduto->text().isEmpty())
            EditProduto->setText(QStringLiteral("0"));
    });

    barraProgresso();
    botoes(QStringLiteral("&Sair"));
    BotaoRetornar->setToolTip(QStringLiteral("Retorna ao menu Principal"));
    resize(500, 320);
}

// A found client only updates LabelNome. On a database error, the box is shown and focus stays
// where it went. For an unknown code, the message is shown and focus returns to the field. In
// neither failure case is LabelNome cleared.
void TFormFicCli::EditClienteExit() {
    try {
        // A text that is no code a client can have (no whole number, or one no
        // INTEGER holds) names no client.
        if (const std::optional<ClienteConta> cliente =
                clienteDigitado(LOGON->Logon, EditCliente->text())) {
            LabelNome->setText(cliente->nome);
            return;
        }
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    Mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("       Cliente não Localizado        "),
             QStringLiteral("1"));
    EditCliente->setFocus();
}

void TFormFicCli::verifica() {
    // A cash number that is not a whole number empties the range.
    if (!inteiroValido(EditCaixa1->text()) || !inteiroValido(EditCaixa2->text())) {
        EditCaixa1->setText(QStringLiteral("0"));
        EditCaixa2->setText(QStringLiteral("0"));
    }
    // A product text that leNumero rejects throws before the base checks run, so the report does
    // not start.
    if (!leNumero(EditProduto->text()))
        throw ErroConversao(
            QStringLiteral("'%1' não é um código de produto válido").arg(EditProduto->text()));
    DialogoRelatorio::verifica();
}

// A miss is cached as nullopt too, so a code with no product is queried only once per run.
std::optional<QString> TFormFicCli::nomeDoProduto(const QString& codigo) {
    const auto conhecido = m_produtos.constFind(codigo);
    if (conhecido != m_produtos.constEnd())
        return *conhecido;
    const std::optional<QString> nome =
        nomePorCodigo(LOGON->Logon, QStringLiteral("PRODUTOS"), codigo);
    m_produtos.insert(codigo, nome);
    return nome;
}

std::shared_ptr<const report::ReportSource> TFormFicCli::selecionaLinhas() {
    const QString primeiro = QString::number(inteiro(EditCaixa1));
    const QString ultimo = QString::number(inteiro(EditCaixa2));
    // The client's sale exits (they carry the control number) in the range; an
    // exit without a cash number is listed whatever the range.
    Table& saidas = Tabela->TabEstFic;
    aplicaFiltro(saidas, QStringLiteral("Cliente = ") + entreAspas(EditCliente->text()) +
                             QStringLiteral(" and NFISCAL is not null and (CAIXA is null or "
                                            "(Caixa >= ") +
                             entreAspas(primeiro) + QStringLiteral(" and Caixa <= ") +
                             entreAspas(ultimo) + QStringLiteral("))"));
    const QString produto = EditProduto->text().trimmed();
    // Product text that is "0" or does not parse means all products. Otherwise the match is by
    // text: typing "7" matches only exits whose trimmed CODIGO is exactly "7", not "007".
    const bool umProduto = leNumero(produto).value_or(0) != 0;
    const bool sintetico = ComboTipo->currentIndex() == 1;
    // The cache is cleared on every run, so names are read fresh each time.
    m_produtos.clear();
    int sequencia = 0;
    return copiaLinhas(saidas, *Table1, [&](const Dataset& saida, MemTable& linhas) {
        const QString codigo = saida.fieldByName(QStringLiteral("CODIGO")).asString().trimmed();
        if (umProduto && codigo != produto)
            return;
        const QString historico = saida.fieldByName(QStringLiteral("HISTORICO")).asString();
        QString classe = codigo;
        std::optional<QString> nome;
        if (!codigo.isEmpty())
            nome = nomeDoProduto(codigo);
        // An exit without a product code, or with one that no product has,
        // goes under its own history.
        if (!nome) {
            // Classe is cut to 30 characters to fit its field. Nome receives the whole history.
            classe = historico.left(30);
            nome = historico;
        }
        double quantidade = saida.fieldByName(QStringLiteral("SAIDA")).asFloat();
        // Merging happens only in "Sintético" mode and only when a line with the same Classe
        // already exists. The quantities are added, but custo, Data and Unidade take this exit's
        // values.
        if (sintetico && linhas.locate(QStringLiteral("Classe"), classe)) {
            quantidade += linhas.fieldByName(QStringLiteral("sai")).asFloat();
            linhas.edit();
        } else {
            linhas.append();
        }
        // Every write, merges included, takes the next sequence number. Because Table1 sorts by
        // index, a merged line moves to the position of its latest exit.
        linhas.fieldByName(QStringLiteral("index")).setInteger(++sequencia);
        linhas.fieldByName(QStringLiteral("Classe")).setString(classe);
        linhas.fieldByName(QStringLiteral("Nome")).setString(*nome);
        linhas.fieldByName(QStringLiteral("Unidade"))
            .setString(saida.fieldByName(QStringLiteral("CAIXA")).asString());
        linhas.fieldByName(QStringLiteral("sai")).setFloat(quantidade);
        linhas.fieldByName(QStringLiteral("custo"))
            .setFloat(saida.fieldByName(QStringLiteral("VALOR")).asFloat());
        linhas.fieldByName(QStringLiteral("Data"))
            .setString(saida.fieldByName(QStringLiteral("DATA")).asString());
        linhas.post();
    });
}

std::unique_ptr<JanelaRelatorio>
TFormFicCli::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela =
        std::make_unique<TFormFicCliQui>(std::move(linhas), dadosEmpresa(Tabela->TabEmpresa));
    // The client caption is built from the code as typed and from whatever name LabelNome
    // currently shows.
    janela->QRLabelCliente->setText(codigoENome(EditCliente->text(), LabelNome->text()));
    return janela;
}
