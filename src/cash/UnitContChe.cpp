/*
 * Runs the cheque control window straight on the shared TabCheques table: a grid and bound edits
 * show and correct the row under the cursor, a radio group with a search text builds a filter, and
 * buttons delete one cheque or every paid one, preview a report or show the sale coupon of the
 * row's cash. The constructor opens the table if needed, sorts it by CODCLI and sets display
 * formats; done cancels any pending edit, puts filter and sort back and closes the table only if
 * this window opened it. Database errors are shown in a box.
 */
#include "cash/UnitContChe.h"

#include "cash/UnitImpCheque.h"
#include "cash/UnitReImpCupom.h"
#include "core/LinhasRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The one shared table every method of the window works on.
Table& cheques() {
    return Tabela->TabCheques;
}

} // namespace

TFormContChe::TFormContChe(QWidget* parent) : QDialog(parent) {
    withErrorBox([this] {
        Table& t = cheques();
        if (!t.isOpen()) {
            t.open();
            m_abriu = true;
        }
        // The sort in force is kept for done to restore; the filter is cleared so every cheque
        // shows.
        m_ordemOriginal = t.sortFields();
        t.setSortFields(QStringLiteral("CODCLI"));
        t.setFiltered(false);
        // Bank, account and cheque numbers are kept as floating point numbers.
        for (const char* campo : {"BANCO", "CONTA", "CHEQUE"})
            t.fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral("0"));
        for (const char* campo : {"VALOR", "JUROS"})
            t.fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral("0.00"));
    });
    // The widgets are built even if opening the table failed.
    montaTela();
}

TFormContChe::~TFormContChe() = default;

void TFormContChe::montaTela() {
    setWindowTitle(QStringLiteral("..::  Controle de Cheques Clientes ::.."));
    Table& t = cheques();
    auto* coluna = new QVBoxLayout(this);

    Grade = new DbGrid(this);
    Grade->setDataset(t);
    const struct {
        const char* campo;
        const char* titulo;
    } colunas[] = {
        {"BANCO", "Banco"},      {"CONTA", "Conta"},           {"CHEQUE", "Cheque"},
        {"CODCLI", "Cod Cli"},   {"NOMEEMITENTE", "Emitente"}, {"VENCIMENTO", "Vencimento"},
        {"BAIXA", "Baixa"},      {"VALOR", "Valor"},           {"JUROS", "Juros"},
        {"FATURA", "Fatura"},    {"EMISSAO", "Emissão"},       {"CAIXA", "Caixa"},
        {"TERMINAL", "Terminal"}};
    for (const auto& c : colunas)
        Grade->addColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    Grade->verticalHeader()->setDefaultSectionSize(22);
    coluna->addWidget(Grade, 1);

    auto edit = [this, &t](const char* campo) {
        auto* e = new DbEdit(t, QString::fromLatin1(campo), this);
        // Every edit, VALOR and JUROS included, turns what is typed into upper case.
        e->setLetterCase(DbEdit::LetterCase::Upper);
        return e;
    };
    EditBanco = edit("BANCO");
    EditConta = edit("CONTA");
    EditCheque = edit("CHEQUE");
    EditEmitente = edit("NOMEEMITENTE");
    EditVencimento = new DateEdit(this);
    EditVencimento->bind(t, QStringLiteral("VENCIMENTO"));
    EditBaixa = new DateEdit(this);
    EditBaixa->bind(t, QStringLiteral("BAIXA"));
    EditValor = edit("VALOR");
    EditJuros = edit("JUROS");
    auto* campos = new QGridLayout;
    const struct {
        const char* rotulo;
        QWidget* campo;
    } linhas[] = {{"Banco", EditBanco},           {"Conta", EditConta},
                  {"Cheque", EditCheque},         {"Emitente", EditEmitente},
                  {"Vencimento", EditVencimento}, {"Baixa", EditBaixa},
                  {"Valor", EditValor},           {"Juros", EditJuros}};
    int posicao = 0;
    for (const auto& l : linhas) {
        // Four fields to a row, each as a label row above a field row: position 5 (Baixa) puts its
        // label at row 2 and its field at row 3, column 1.
        const int linha = (posicao / 4) * 2;
        const int col = posicao % 4;
        campos->addWidget(new QLabel(QString::fromUtf8(l.rotulo), this), linha, col);
        campos->addWidget(l.campo, linha + 1, col);
        ++posicao;
    }
    coluna->addLayout(campos);

    auto* baixo = new QHBoxLayout;
    auto* filtro = new QGroupBox(QStringLiteral("| Filtro |"), this);
    auto* itens = new QGridLayout(filtro);
    GrupoFiltro = new QButtonGroup(this);
    const char* nomes[] = {"P/Cod do Cliente", "P/Cod do Banco",  "P/Num do Cheque",
                           "Somente Baixadas", "Somente Abertas", "Sem Filtro"};
    // Button id i is read back as Filtro(i) in BotaoFiltrarClick, so this order must follow the
    // enum's values from PorCliente to SemFiltro.
    for (int i = 0; i < 6; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(nomes[i]), filtro);
        GrupoFiltro->addButton(item, i);
        // Three rows by two columns, filled down each column.
        itens->addWidget(item, i % 3, i / 3);
    }
    GrupoFiltro->button(PorCliente)->setChecked(true);
    itens->addWidget(new QLabel(QStringLiteral("Digite Busca"), filtro), 3, 0);
    EditBusca = new QLineEdit(filtro);
    itens->addWidget(EditBusca, 3, 1);
    baixo->addWidget(filtro);

    auto* botoes = new QGridLayout;
    BotaoFiltrar = new QPushButton(QStringLiteral("&F-Filtrar"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("&C-Confirmar Alteração"), this);
    BotaoExcluir = new QPushButton(QStringLiteral("&E-Excluir Cheque"), this);
    BotaoExcluirBaixados = new QPushButton(QStringLiteral("&B-Excluir os Baixados"), this);
    BotaoImprimir = new QPushButton(QStringLiteral("&I-Imp. Relatório"), this);
    BotaoCupom = new QPushButton(QStringLiteral("Ver Cupom de Venda"), this);
    BotaoSair = new QPushButton(QStringLiteral("&S-Sair do Controle"), this);
    const QList<QPushButton*> lista{
        BotaoFiltrar,  BotaoConfirmar, BotaoExcluir, BotaoExcluirBaixados,
        BotaoImprimir, BotaoCupom,     BotaoSair};
    // Two buttons to a row: the seventh, "Sair", sits alone on row 3.
    for (int i = 0; i < lista.size(); ++i)
        botoes->addWidget(lista[i], i / 2, i % 2);
    baixo->addLayout(botoes);
    coluna->addLayout(baixo);

    auto* enter = new EnterChain(this);
    enter->chain({EditBanco, EditConta, EditCheque, EditEmitente, EditVencimento, EditBaixa,
                  EditValor, EditJuros, BotaoConfirmar});
    // Enter in the search text presses "Filtrar".
    enter->linkClick(EditBusca, BotaoFiltrar);

    connect(BotaoFiltrar, &QPushButton::clicked, this, &TFormContChe::BotaoFiltrarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormContChe::BotaoConfirmarClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormContChe::BotaoExcluirClick);
    connect(BotaoExcluirBaixados, &QPushButton::clicked, this,
            &TFormContChe::BotaoExcluirBaixadosClick);
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormContChe::BotaoImprimirClick);
    connect(BotaoCupom, &QPushButton::clicked, this, &TFormContChe::BotaoCupomClick);
    connect(BotaoSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 620);
}

QString TFormContChe::textoDoFiltro(Filtro filtro, const QString& busca) {
    // The three "by" filters compare with the search text quoted by entreAspas, even when it is
    // empty; e.g. PorBanco with "341" gives BANCO = and the quoted 341. SemFiltro gives an empty
    // text, which aplicaFiltro reads as no filter.
    switch (filtro) {
    case PorCliente:
        return QStringLiteral("CODCLI = ") + entreAspas(busca);
    case PorBanco:
        return QStringLiteral("BANCO = ") + entreAspas(busca);
    case PorCheque:
        return QStringLiteral("CHEQUE = ") + entreAspas(busca);
    case Baixadas:
        return QStringLiteral("BAIXA IS NOT NULL");
    case Abertas:
        return QStringLiteral("BAIXA IS NULL");
    case SemFiltro:
        break;
    }
    return {};
}

void TFormContChe::aplicaFiltro(const QString& texto) {
    Table& t = cheques();
    // Filtering is turned off before the text is cleared, and the text is set before filtering is
    // turned on; either way the cursor goes to the first row.
    if (texto.isEmpty()) {
        t.setFiltered(false);
        t.setFilter(QString());
    } else {
        t.setFilter(texto);
        t.setFiltered(true);
    }
    t.first();
}

void TFormContChe::BotaoFiltrarClick() {
    withErrorBox([this] {
        aplicaFiltro(textoDoFiltro(Filtro(GrupoFiltro->checkedId()), EditBusca->text().trimmed()));
    });
}

// A correction the database does not take is shown and stays on screen, in
// edit, to be mended or dropped.
void TFormContChe::BotaoConfirmarClick() {
    Table& t = cheques();
    // With the table closed there is nothing to write.
    if (!t.isOpen())
        return;
    try {
        // Typing started the edit; the post writes what the edits still hold.
        if (t.isEditing())
            t.post();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormContChe::BotaoExcluirClick() {
    Table& t = cheques();
    // Nothing is asked when there is no row; otherwise the current row is deleted after the
    // confirmation.
    if (!t.isOpen() || t.isEmpty() || !confirmaExclusao())
        return;
    withErrorBox([&t] { t.remove(); });
}

void TFormContChe::BotaoExcluirBaixadosClick() {
    withErrorBox([this] {
        // The operator sees the cheques the question is about.
        aplicaFiltro(textoDoFiltro(Baixadas, {}));
        const bool exclui =
            Mensagem(kAtencao, QStringLiteral("Deseja Excluir os cheques baixados ?"),
                     QStringLiteral("2"), QStringLiteral("1")) == QLatin1String("S");
        if (exclui) {
            // The delete runs as one transaction on the cheque connection, not through the table,
            // so it reaches every paid cheque whatever the grid shows.
            Connection& conexao = LOGON->LogCheque;
            try {
                runTransaction(conexao, [&] {
                    Query::run(conexao,
                               QStringLiteral("DELETE FROM CHEQUES WHERE BAIXA IS NOT NULL"));
                });
            } catch (const DatabaseError& erro) {
                showErrorBox(QStringLiteral("Nenhum cheque foi excluído.\n") + erro.text());
            }
        }
        // Whatever the answer, the filter is dropped, including one the operator had set, and the
        // table is refreshed so deleted rows disappear.
        aplicaFiltro({});
        cheques().refresh();
    });
}

void TFormContChe::BotaoImprimirClick() {
    withErrorBox([this] {
        Table& t = cheques();
        // The company row from EMPRESA heads the report; the lines come from the table as it is
        // filtered and sorted now.
        Query empresa(LOGON->Logon);
        empresa.setSql(QStringLiteral("SELECT * FROM EMPRESA"));
        empresa.open();
        TFormImpCheque janela(linhasDe(t), dadosEmpresa(empresa));
        report::preview(janela.QuickRep1, janela.zoom, this);
    });
}

void TFormContChe::BotaoCupomClick() {
    Table& t = cheques();
    if (!t.isOpen() || t.isEmpty())
        return;
    // The coupon is found by the current row's CAIXA and TERMINAL; the other two arguments are
    // left empty.
    reimprimeCupom(t.fieldByName(QStringLiteral("CAIXA")).asString(),
                   t.fieldByName(QStringLiteral("TERMINAL")).asString(), {}, {}, this);
}

void TFormContChe::done(int resultado) {
    withErrorBox([this] {
        Table& t = cheques();
        // A pending edit is cancelled, not posted: leaving drops a correction that was not
        // confirmed.
        if (t.isEditing())
            t.cancel();
        if (m_abriu)
            t.close();
        t.setFiltered(false);
        t.setFilter(QString());
        t.setSortFields(m_ordemOriginal);
        m_abriu = false;
        // TabCliente is closed as well, on every exit.
        Tabela->TabCliente.close();
    });
    QDialog::done(resultado);
}
