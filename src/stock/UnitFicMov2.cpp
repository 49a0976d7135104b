#include "stock/UnitFicMov2.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/report/ReportSource.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/UpperCaseEdit.h"
#include "stock/ProdutoDigitado.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitFicQui.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormFicMov2::TFormFicMov2(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Ficha de Movimento"), parent) {
    QFic = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);

    cabecalho(QStringLiteral("Ficha de Movimento"));
    EditCodigo = new QLineEdit(this);
    EditCodigo->setMaxLength(14);
    EditCodigo->setFixedWidth(EditCodigo->fontMetrics().averageCharWidth() * 16 + 16);
    makeUpperCase(EditCodigo);
    EditCodigo->installEventFilter(this);
    registraCampo(EditCodigo);
    BotaoLocalizar = botaoProduto<TFormLcPro>(EditCodigo, [this] {
        if (const std::optional<QString> nome = nomeDoProduto(EditCodigo->text())) {
            LabelNome->setText(*nome);
            MaskEdit1->setFocus();
        } else {
            LabelNome->clear();
            avisa(kProdutoNaoLocalizado);
            EditCodigo->setFocus();
        }
    });
    BotaoLocalizar->setText(QStringLiteral("&Localizar"));
    BotaoLocalizar->setMinimumWidth(0);
    BotaoLocalizar->setMaximumWidth(QWIDGETSIZE_MAX);
    linha(QStringLiteral("Codigo Produto"), {EditCodigo, BotaoLocalizar});
    LabelNome = new QLabel(this);
    LabelNome->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    LabelNome->setFrameShape(QFrame::StyledPanel);
    linha(QStringLiteral("Nome"), {LabelNome});
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    botoes(QStringLiteral("&Sair"));
    defineErros(Erros::ErroNasDatas);
    defineFicaAberto(true);
    resize(520, 230);
    abreTabela(*TabEmpresa);
}

TFormFicMov2::~TFormFicMov2() = default;

bool TFormFicMov2::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditCodigo && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (movesBetweenControls(motivo))
            EditCodigoExit();
    }
    return DialogoRelatorio::eventFilter(objeto, evento);
}

void TFormFicMov2::EditCodigoExit() {
    if (m_saindo)
        return;
    m_saindo = true;
    confereCodigoDoProduto(*EditCodigo, *LabelNome);
    m_saindo = false;
}

// The card in one statement: the stock before the period in two sums (the
// rows without an ID), each a range of the (CODIGO, DATA) index (the
// movements before the first date, and those without a date: an OR would have
// the engine read the product's whole ledger), then the period's movements.
// They are put in the order they happened as they are read (by DATA, then
// ID; the sums, without a date, come first), so that "Estoque" reads as the
// stock after each one: the engine hands them over mostly in that order
// already, and its own sort of a busy product's year cost more than the read.
const QString kFicha = QStringLiteral(
    "SELECT CAST(NULL AS DATE) AS DATA, CAST(NULL AS INTEGER) AS ID, "
    "CAST(NULL AS VARCHAR(50)) AS HISTORICO, SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) AS "
    "ENTRADA, CAST(NULL AS NUMERIC(15, 3)) AS SAIDA, CAST(NULL AS INTEGER) AS NFISCAL FROM ESTFIC "
    "WHERE CODIGO = :CODIGO AND DATA < :INICIO\n"
    "UNION ALL SELECT NULL, NULL, NULL, SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)), NULL, "
    "NULL FROM ESTFIC WHERE CODIGO = :CODIGO AND DATA IS NULL\n"
    "UNION ALL SELECT DATA, ID, HISTORICO, ENTRADA, SAIDA, NFISCAL FROM ESTFIC "
    "WHERE CODIGO = :CODIGO AND DATA >= :INICIO AND DATA <= :FIM");

std::shared_ptr<const report::ReportSource> TFormFicMov2::selecionaLinhas() {
    const QString codigo = EditCodigo->text().trimmed();
    QFic->close();
    QFic->setSql(kFicha);
    QFic->setSortFields(QStringLiteral("DATA;ID"));
    QFic->setParams({{QStringLiteral("CODIGO"), codigo},
                     {QStringLiteral("INICIO"), data(MaskEdit1)},
                     {QStringLiteral("FIM"), data(MaskEdit2)}});
    QFic->open();

    // The rows as the report reads them: the product's code, the history cut
    // to 30 characters, the invoice number as text ("0" when there is none).
    const int dia = QFic->fieldIndex(QStringLiteral("DATA"));
    const int id = QFic->fieldIndex(QStringLiteral("ID"));
    const int historico = QFic->fieldIndex(QStringLiteral("HISTORICO"));
    const int entrada = QFic->fieldIndex(QStringLiteral("ENTRADA"));
    const int saida = QFic->fieldIndex(QStringLiteral("SAIDA"));
    const int nfiscal = QFic->fieldIndex(QStringLiteral("NFISCAL"));
    auto linhas = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("Codigo"), QStringLiteral("Data"), QStringLiteral("Historico"),
                    QStringLiteral("entrada"), QStringLiteral("saida"), QStringLiteral("NFiscal")});
    const int total = QFic->recordCount();
    linhas->reserve(total);
    double saldoAnterior = 0;
    for (int r = 0; r < total; ++r) {
        if (values::isNull(QFic->valueAt(r, id))) {
            saldoAnterior += QFic->valueAt(r, entrada).toDouble();
            continue;
        }
        const QVariant texto = QFic->valueAt(r, historico);
        const QVariant nota = QFic->valueAt(r, nfiscal);
        linhas->addRow(
            {codigo, QFic->valueAt(r, dia),
             values::isNull(texto) ? texto : QVariant(texto.toString().left(30)),
             QFic->valueAt(r, entrada), QFic->valueAt(r, saida),
             values::isNull(nota) ? QStringLiteral("0") : QString::number(nota.toLongLong())});
    }
    m_saldoAnterior = saldoAnterior;
    // The report reads its own copy: the statement's rows are not kept twice.
    QFic->close();
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormFicMov2::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormFicQui>(
        std::move(linhas), dadosEmpresa(*TabEmpresa), m_saldoAnterior,
        nomeDoProduto(EditCodigo->text().trimmed()).value_or(QString()),
        texto(MaskEdit1) + QStringLiteral(" - ") + texto(MaskEdit2));
}
