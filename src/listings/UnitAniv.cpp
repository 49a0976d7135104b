/*
 * Builds the birthday dialog. verifica rewrites the month typed in EditMes. selecionaLinhas
 * queries CLIENTES for that month and copies each client into the shared TabBalancete, sorted by
 * Historico. criaRelatorio then hands those rows, with the company data, to TFormAnivQui.
 * TabEmpresa is opened before the rows are read, so dadosEmpresa can take the company from it when
 * the report is made.
 */
#include "listings/UnitAniv.h"

#include "data/UnitTabela.h"
#include "listings/UnitAnivQui.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QLineEdit>
#include <QPushButton>

TFormAniv::TFormAniv(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Listagem dos Aniversariantes :."), parent) {
    QClientes = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    cabecalho(QStringLiteral("Listagem Aniversariante"));
    EditMes = new QLineEdit(QStringLiteral("1"), this);
    EditMes->setFixedWidth(60);
    registraCampo(EditMes);
    linha(QStringLiteral("Informe o mês"), {EditMes});
    botoes(QStringLiteral("&Retorna"));
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    defineFicaAberto(true);
    resize(380, 180);
}

TFormAniv::~TFormAniv() = default;

void TFormAniv::verifica() {
    DialogoRelatorio::verifica();
    bool ok = false;
    // When toInt fails on empty or non-numeric text, "0" is written back. Any number it accepts is
    // padded to two digits, so "12" stays "12" and "13" passes unchanged although no month has it.
    const int mes = EditMes->text().trimmed().toInt(&ok);
    EditMes->setText(ok ? QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))
                        : QStringLiteral("0"));
}

// The birthday month is kept as two digits: a client saved with "3" is not
// found under "03", as it never was.
std::shared_ptr<const report::ReportSource> TFormAniv::selecionaLinhas() {
    abreTabela(*TabEmpresa);
    // The query is closed before its text is set again, so a second run from the same open dialog
    // starts from a fresh select.
    QClientes->close();
    QClientes->setSql(QStringLiteral("SELECT CODIGO, NOME, FAX, DEPEN3, DEPEN4 FROM CLIENTES "
                                     "WHERE DEPEN4 = :MES"));
    // The month is bound as text, so it must match the stored DEPEN4 character for character.
    QClientes->setParam(QStringLiteral("MES"), EditMes->text());
    MemTable& balancete = Tabela->TabBalancete;
    // Historico begins with "Dia:" and the day, so rows sort by that text; days kept in two digits
    // come out in day order.
    ordenaTabela(balancete, QStringLiteral("Historico"));
    auto linhas = copiaLinhas(
        *QClientes, balancete,
        [](const Dataset& cliente, MemTable& destino) {
            // The FAX column goes into Classe, which the report prints under "TELEFONE".
            acrescentaLinha(
                destino,
                {{QStringLiteral("Codigo"), cliente.fieldByName(QStringLiteral("CODIGO")).value()},
                 {QStringLiteral("Nome"), cliente.fieldByName(QStringLiteral("NOME")).asString()},
                 {QStringLiteral("Classe"), cliente.fieldByName(QStringLiteral("FAX")).asString()},
                 {QStringLiteral("Historico"),
                  QStringLiteral("Dia:") +
                      cliente.fieldByName(QStringLiteral("DEPEN3")).asString() +
                      QStringLiteral(" Mes: ") +
                      cliente.fieldByName(QStringLiteral("DEPEN4")).asString()}});
        },
        Avanco::Nenhum);
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormAniv::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormAnivQui>(std::move(linhas), dadosEmpresa(*TabEmpresa));
}
