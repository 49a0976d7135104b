/*
 * Builds the "Faturamento por Periodo" report for a range of cash numbers. One query sums the
 * RECARQ titles of each cash per method-code text. somaTitulo folds each sum into the
 * FaturamentoCaixa kept for its cash. Each cash whose rounded total is not zero becomes one
 * TabRela row. verifica refuses a range whose last number is below the first by throwing
 * RecusaRelatorio. selecionaLinhas fills TabRela and returns its rows. criaRelatorio wraps those
 * rows in a TFormFecMesQui2 window with the period caption.
 */
#include "receivables/UnitFecMes.h"

#include "cash/UnitVerCaixa.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/ErrorBox.h"
#include "receivables/UnitFecMesQui2.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

// Adds all eight columns and passes the result through arredondaCentavos. selecionaLinhas compares
// this value with 0 to decide whether a cash gets a line.
double FaturamentoCaixa::soma() const {
    double total = 0;
    for (double valor : formas)
        total += valor;
    return arredondaCentavos(total);
}

void somaTitulo(FaturamentoCaixa& caixa, const QString& duplicata, double valor,
                const QDate& emissao) {
    bool ok = false;
    // The code comes from the first two characters of the trimmed title number. For example,
    // "03/55" gives 3, which goes to formas[2] (f3). "12X" gives 12, which min caps at column 8.
    // "AB" or an empty title fails the conversion and becomes 10, so it also lands in f8. "00" and
    // "-1" give 0 and -1, which fall in no column.
    int codigo = duplicata.trimmed().left(2).toInt(&ok);
    if (!ok)
        codigo = 10; // not a number: "Outros"
    if (codigo >= 1)
        caixa.formas[size_t(std::min(codigo, 8) - 1)] += valor;
    // Each call overwrites the date, so the last row read for a cash decides it. The query's ORDER
    // BY makes that row the group holding the highest title number.
    caixa.data = emissao;
}

TFormFecMes::TFormFecMes(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Faturamento por Periodo"), parent) {
    TabRela = new MemTable(this);
    TabRela->setObjectName(QStringLiteral("TabRela"));
    TabRela->addDataField(QStringLiteral("Caixa"), FieldType::Integer);
    TabRela->addDataField(QStringLiteral("Data"), FieldType::Date);
    // The fields f1 to f8 line up with formas[0] to formas[7] and with the field names the report
    // reads.
    for (int i = 1; i <= 8; ++i)
        TabRela->addDataField(QStringLiteral("f%1").arg(i), FieldType::Float);
    TabRela->setSortFields(QStringLiteral("Caixa"));
    defineFicaAberto(true);
    montaTela();
    try {
        // If opening fails, the error is shown and the dialog still opens. While TabForma is not
        // open, legendaDaForma captions the method columns with bare codes.
        ordenaTabela(Tabela->TabForma, QStringLiteral("CD"));
        abreTabela(Tabela->TabForma);
        abreTabela(Tabela->TabEmpresa);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormFecMes::~TFormFecMes() = default;

void TFormFecMes::montaTela() {
    cabecalho(QStringLiteral("Faturamento por Periodo"));
    auto* aviso = new QLabel(QStringLiteral("Fechamento do Caixa - Não Fiscal"), this);
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e5f; padding: 4px;"));
    layout()->addWidget(aviso);
    Edit1 = campoCaixa();
    BotaoCaixa1 = botaoCaixa<TFormVerCaixa>(Edit1);
    Edit2 = campoCaixa();
    BotaoCaixa2 = botaoCaixa<TFormVerCaixa>(Edit2);
    linha(QStringLiteral("Caixa Numero de"),
          {Edit1, BotaoCaixa1, new QLabel(QStringLiteral("a"), this), Edit2, BotaoCaixa2});
    barraProgresso();
    botoes(QStringLiteral("Retornar"), QStringLiteral("Imprimir"));
    BotaoImprimir->setToolTip(QStringLiteral("Imprimir Relatorio\n"
                                             "Caso haja problema com a impressão\n"
                                             "talves seja necessario configurar a impressora\n"
                                             "no menu \"Configuração da impressora\""));
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    resize(460, 240);
}

void TFormFecMes::verifica() {
    DialogoRelatorio::verifica();
    // Both fields are compared as numbers through inteiro, so "9" to "10" passes. After the
    // message, focus moves to the last-number field and the throw stops the run.
    if (inteiro(Edit2) < inteiro(Edit1)) {
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("|   O último caixa não pode ser menor que o primeiro   |"),
                 QStringLiteral("1"));
        Edit2->setFocus();
        throw RecusaRelatorio{};
    }
}

std::shared_ptr<const report::ReportSource> TFormFecMes::selecionaLinhas() {
    const qint64 primeiro = inteiro(Edit1);
    const qint64 ultimo = inteiro(Edit2);
    // The engine adds up each cash's titles per text the method code is read
    // from (the first two characters of the trimmed title number); which
    // column that text stands for is read here, as for a single title. The
    // date of a cash is the emission of its last title in title-number order:
    // each group brings its highest number and that title's emission (of
    // equal numbers, the last written), and the groups come in the order of
    // those numbers (empty ones first, as the shared table orders them), so
    // the last group of a cash leaves its date.
    Query somas(LOGON->Logon);
    somas.setSql(QStringLiteral(
        "SELECT G.CAIXA, G.FORMA, G.VALOR, (SELECT FIRST 1 R.EMISSAO FROM RECARQ R "
        "WHERE R.CAIXA = G.CAIXA AND R.DUPLICATA IS NOT DISTINCT FROM G.ULTIMA "
        "ORDER BY R.ID + 0 DESC) AS EMISSAO FROM (SELECT CAIXA, "
        "SUBSTRING(TRIM(DUPLICATA) FROM 1 FOR 2) AS FORMA, SUM(VALOR) AS VALOR, "
        "MAX(DUPLICATA) AS ULTIMA FROM RECARQ WHERE CAIXA >= :PRIMEIRO AND CAIXA <= :ULTIMO "
        "GROUP BY 1, 2) G ORDER BY G.CAIXA, G.ULTIMA NULLS FIRST"));
    somas.setParam(QStringLiteral("PRIMEIRO"), primeiro);
    somas.setParam(QStringLiteral("ULTIMO"), ultimo);
    somas.open();
    // The std::map keeps the cashes in ascending number order. operator[] creates a zeroed
    // FaturamentoCaixa the first time a cash appears.
    std::map<qint64, FaturamentoCaixa> caixas;
    for (somas.first(); !somas.eof(); somas.next())
        somaTitulo(caixas[somas.fieldByName(QStringLiteral("CAIXA")).asInteger()],
                   somas.fieldByName(QStringLiteral("FORMA")).asString(),
                   somas.fieldByName(QStringLiteral("VALOR")).asFloat(),
                   somas.fieldByName(QStringLiteral("EMISSAO")).asDate());

    TabRela->createDataset();
    const qint64 extensao = ultimo - primeiro;
    for (const auto& [caixa, faturamento] : caixas) {
        // A cash whose columns round to zero gets no line; this happens, for example, when it only
        // has titles coded "00" or sums that cancel out. Such a cash still advances the progress
        // bar.
        if (faturamento.soma() != 0) {
            TabRela->insert();
            TabRela->fieldByName(QStringLiteral("Caixa")).setInteger(caixa);
            TabRela->fieldByName(QStringLiteral("Data")).setDate(faturamento.data);
            for (int i = 0; i < 8; ++i)
                TabRela->fieldByName(QStringLiteral("f%1").arg(i + 1))
                    .setFloat(faturamento.formas[size_t(i)]);
            TabRela->post();
        }
        // Example: for the range 100 to 120, extensao is 20, and cash 109 sets the bar to
        // 10*100/20 = 50. A range of a single cash has extensao 0, so the bar is skipped, which
        // avoids dividing by zero.
        if (extensao > 0)
            Progresso->setValue(int((caixa - primeiro + 1) * 100 / extensao));
    }
    // TabRela is positioned on its first row before linhasDe takes the rows.
    TabRela->first();
    return linhasDe(*TabRela);
}

std::unique_ptr<JanelaRelatorio>
TFormFecMes::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // TabForma is passed by reference; the page header reads its method names while the report
    // renders. The period caption joins the numbers as typed, for example "Caixa do periodo de:1 a
    // 20".
    auto janela = std::make_unique<TFormFecMesQui2>(std::move(linhas), Tabela->TabForma,
                                                    dadosEmpresa(Tabela->TabEmpresa));
    janela->QRLabelPeriodo->setText(QStringLiteral("Caixa do periodo de:") + Edit1->text() +
                                    QStringLiteral(" a ") + Edit2->text());
    return janela;
}
