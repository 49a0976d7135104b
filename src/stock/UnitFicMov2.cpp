#include "stock/UnitFicMov2.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/MemTable.h"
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
    TabFicha = new MemTable(this);
    TabFicha->setObjectName(QStringLiteral("TabFicha"));
    TabFicha->addDataField(QStringLiteral("Codigo"), FieldType::Text, 14);
    TabFicha->addDataField(QStringLiteral("Data"), FieldType::Date);
    TabFicha->addDataField(QStringLiteral("Historico"), FieldType::Text, 30);
    TabFicha->addDataField(QStringLiteral("entrada"), FieldType::Float);
    TabFicha->addDataField(QStringLiteral("saida"), FieldType::Float);
    TabFicha->addDataField(QStringLiteral("NFiscal"), FieldType::Text, 10);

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
    // the stock after each one.
    QFic->close();
    QFic->setSql(QStringLiteral("SELECT ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, NFISCAL "
                                "FROM ESTFIC WHERE CODIGO = :CODIGO AND DATA >= :INICIO AND "
                                "DATA <= :FIM ORDER BY DATA, ID"));
    QFic->clearParams();
    QFic->setParam(QStringLiteral("CODIGO"), codigo);
    QFic->setParam(QStringLiteral("INICIO"), inicio);
    QFic->setParam(QStringLiteral("FIM"), fim);
    return copiaLinhas(*QFic, *TabFicha, [](const Dataset& origem, MemTable& destino) {
        const auto valor = [&origem](const char* campo) {
            return origem.fieldByName(QString::fromLatin1(campo)).value();
        };
        const QVariant nota = valor("NFISCAL");
        // Appended, so that the card keeps the order of the selection.
        destino.append();
        destino.fieldByName(QStringLiteral("Codigo")).setValue(valor("CODIGO"));
        destino.fieldByName(QStringLiteral("Data")).setValue(valor("DATA"));
        destino.fieldByName(QStringLiteral("Historico")).setValue(valor("HISTORICO"));
        destino.fieldByName(QStringLiteral("entrada")).setValue(valor("ENTRADA"));
        destino.fieldByName(QStringLiteral("saida")).setValue(valor("SAIDA"));
        destino.fieldByName(QStringLiteral("NFiscal"))
            .setValue(nota.isNull() ? QStringLiteral("0") : QString::number(nota.toLongLong()));
        destino.post();
    });
}

std::unique_ptr<JanelaRelatorio>
TFormFicMov2::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormFicQui>(
        std::move(linhas), dadosEmpresa(*TabEmpresa), m_saldoAnterior,
        nomeDoProduto(EditCodigo->text().trimmed()).value_or(QString()),
        texto(MaskEdit1) + QStringLiteral(" - ") + texto(MaskEdit2));
}
