#include "receivables/UnitApura.h"

#include "cash/UnitVerCaixa.h"
#include "core/Numeros.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/ui/ErrorBox.h"
#include "receivables/UnitApuQui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

std::optional<qint64> inteiroDe(const QLineEdit* campo) {
    return values::parseInteger(campo->text());
}

} // namespace

ResultadoLinha apuraLinha(double saida, double custo, double valor) {
    ResultadoLinha r;
    r.custo = arredondaCentavos(saida * custo);
    r.venda = arredondaCentavos(saida * valor);
    r.apurado = arredondaCentavos(r.venda - r.custo);
    r.quantidade = saida;
    return r;
}

TFormApura::TFormApura(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Apura Resultado"), parent) {
    QFic = new Query(LOGON->Logon, this);
    defineErros(Erros::MensagemDeDatas);
    montaTela();
}

TFormApura::~TFormApura() = default;

void TFormApura::montaTela() {
    cabecalho(QStringLiteral("Apura Resultado"));
    // Plain edits: the print tests them (a text that is no whole number stops it).
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    for (QLineEdit* caixa : {Edit1, Edit2}) {
        caixa->setFixedWidth(96);
        registraCampo(caixa);
    }
    BotaoCaixa1 = botaoCaixa<TFormVerCaixa>(Edit1);
    BotaoCaixa2 = botaoCaixa<TFormVerCaixa>(Edit2);
    linha(QStringLiteral("Caixa de numeros "),
          {Edit1, BotaoCaixa1, new QLabel(QStringLiteral("a"), this), Edit2, BotaoCaixa2});
    barraProgresso();
    botoes();
    resize(440, 200);
}

void TFormApura::verifica() {
    if (!inteiroDe(Edit1) || !inteiroDe(Edit2))
        throw RecusaRelatorio{};
    Edit1->setText(Edit1->text().trimmed());
    Edit2->setText(Edit2->text().trimmed());
}

std::shared_ptr<const report::ReportSource> TFormApura::selecionaLinhas() {
    abreTabela(Tabela->TabEmpresa);
    return refazConsulta(
        *QFic,
        {QStringLiteral("Select fc.saida,fc.caixa,fc.codigo,fc.data,fc.historico,fc.entrada,"
                        "fc.valor,fc.nfiscal,pd.nome,pd.custo,pd.classe "),
         QStringLiteral("from estfic fc "),
         QStringLiteral("  left join produtos pd on fc.codigo = pd.codigo "),
         QStringLiteral(" where fc.caixa >= :PRIMEIRO and fc.caixa <= :ULTIMO"),
         QStringLiteral(" and fc.saida is not null "),
         QStringLiteral(" ORDER By PD.classe , FC.DATA")},
        {{QStringLiteral("PRIMEIRO"), *inteiroDe(Edit1)},
         {QStringLiteral("ULTIMO"), *inteiroDe(Edit2)}});
}

std::unique_ptr<JanelaRelatorio>
TFormApura::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela =
        std::make_unique<TFormApuQui>(std::move(linhas), dadosEmpresa(Tabela->TabEmpresa));
    janela->QRLabelCaixa->setText(QStringLiteral("Caixas de numeros ") + Edit1->text() +
                                  QStringLiteral(" a ") + Edit2->text());
    return janela;
}
