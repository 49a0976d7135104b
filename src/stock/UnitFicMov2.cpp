#include "stock/UnitFicMov2.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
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

std::shared_ptr<const report::ReportSource> TFormFicMov2::selecionaLinhas() {
    const QString codigo = EditCodigo->text().trimmed();
    const QDate inicio = data(MaskEdit1);
    const QDate fim = data(MaskEdit2);

    // The stock before the period: every movement before the first date, and
    // those without a date. Two sums, each a range of the (CODIGO, DATA)
    // index: an OR would have the engine read the product's whole ledger.
    Query anterior(LOGON->Logon);
    anterior.setSql(QStringLiteral(
        "SELECT COALESCE((SELECT SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) FROM ESTFIC "
        "WHERE CODIGO = :CODIGO AND DATA < :INICIO), 0) + COALESCE((SELECT "
        "SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) FROM ESTFIC WHERE CODIGO = :CODIGO AND "
        "DATA IS NULL), 0) AS SALDO FROM RDB$DATABASE"));
    anterior.setParam(QStringLiteral("CODIGO"), codigo);
    anterior.setParam(QStringLiteral("INICIO"), inicio);
    anterior.open();
    m_saldoAnterior = anterior.fieldByName(QStringLiteral("SALDO")).asFloat();

    // The card in the order the movements happened, so that "Estoque" reads as
    // the stock after each one; the rows come as the report reads them (the
    // history cut to 30 characters, no invoice number "0").
    return refazConsulta(
        *QFic,
        {QStringLiteral("SELECT CODIGO AS \"Codigo\", DATA AS \"Data\", "
                        "CAST(SUBSTRING(HISTORICO FROM 1 FOR 30) AS VARCHAR(30)) AS \"Historico\", "
                        "ENTRADA AS \"entrada\", SAIDA AS \"saida\", "
                        "COALESCE(CAST(NFISCAL AS VARCHAR(11)), '0') AS \"NFiscal\""),
         QStringLiteral("FROM ESTFIC WHERE CODIGO = :CODIGO AND DATA >= :INICIO AND DATA <= :FIM"),
         QStringLiteral("ORDER BY DATA, ID")},
        {{QStringLiteral("CODIGO"), codigo},
         {QStringLiteral("INICIO"), inicio},
         {QStringLiteral("FIM"), fim}});
}

std::unique_ptr<JanelaRelatorio>
TFormFicMov2::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormFicQui>(
        std::move(linhas), dadosEmpresa(*TabEmpresa), m_saldoAnterior,
        nomeDoProduto(EditCodigo->text().trimmed()).value_or(QString()),
        texto(MaskEdit1) + QStringLiteral(" - ") + texto(MaskEdit2));
}
