/*
 * Seeds the staff tests' main database with one company, two professionals, two clients and two
 * products, then lets each test add SERVICO and VALES rows. Every statement goes through executa
 * or valor. SetUp runs the base setup first and seeds nothing if that setup failed fatally.
 */
#include "BancoFuncionarios.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"

// Through a connection of the test's own, as another workstation would write.
void BancoFuncionarios::executa(const QString& sql, const QVariantList& parametros) {
    executaSql(bancoPrincipal(), sql, parametros);
}

// Returns the select's first value, which is how the tests read counts, single fields and
// generator values.
QVariant BancoFuncionarios::valor(const QString& sql, const QVariantList& parametros) {
    return valorSql(bancoPrincipal(), sql, parametros);
}

void BancoFuncionarios::SetUp() {
    BancoComModulos::SetUp();
    if (HasFatalFailure())
        return;
    // There is no WHERE clause, so every EMPRESA row gets the test company and the NomeEmpresa,
    // CidadeEmpresa and EstadoEmpresa values below match it.
    executa(QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA', "
                           "ENDERECO = 'RUA DAS FLORES, 12', CIDADE = 'CAMPINAS', "
                           "ESTADO = 'SP', CNPJ = '12.345.678/0001-90'"));
    NomeEmpresa = QStringLiteral("SALAO DA ANA");
    CidadeEmpresa = QStringLiteral("CAMPINAS");
    EstadoEmpresa = QStringLiteral("SP");
    // Each ID comes from its table's generator, and CODIGO is the number the tests use, such as
    // professional 5 ANA with a rent of 150,00.
    for (const auto& [codigo, nome, aluguel] :
         {std::tuple{5, "ANA", 150.0}, std::tuple{6, "BIA", 80.0}})
        executa(QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME, ALUGUEL) "
                               "VALUES (GEN_ID(VENDEDOR, 1), ?, ?, ?)"),
                {codigo, QString::fromLatin1(nome), aluguel});
    for (const auto& [codigo, nome] :
         {std::pair{12, "MARIA DA SILVA"}, std::pair{13, "JOANA PRADO"}})
        executa(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                               "VALUES (GEN_ID(CLIENTES, 1), ?, ?)"),
                {codigo, QString::fromLatin1(nome)});
    for (const auto& [codigo, nome, custo] :
         {std::tuple{"101", "SHAMPOO", 5.0}, std::tuple{"102", "ESMALTE", 2.5}})
        executa(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CUSTO) "
                               "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?)"),
                {QString::fromLatin1(codigo), QString::fromLatin1(nome), custo});
}

qint64 BancoFuncionarios::servico(const Servico& s) {
    // The generator is read before the insert so the same ID can be written and returned to the
    // caller.
    const qint64 id =
        valor(QStringLiteral("SELECT GEN_ID(SERVICO, 1) FROM RDB$DATABASE")).toLongLong();
    executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, VALOR, CONTROLE, CLIENTE, "
                           "CAIXA, SERVICO, COMISSAO, SERVICONOME, COMANDA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, s.data, s.tipo, s.funcionario, s.valor, s.controle, s.cliente, s.caixa,
             s.produto.isEmpty() ? QVariant() : QVariant(s.produto), s.comissao, s.nome,
             s.comanda});
    return id;
}

void BancoFuncionarios::vale(int funcionario, const QDate& data, const QString& historico,
                             double debito, double credito) {
    // A zero amount is written as NULL. For example, vale(5, date, "ADIANTAMENTO", 100, 0) stores
    // DEBITO 100 and a NULL CREDITO.
    executa(QStringLiteral("INSERT INTO VALES (ID, CODIGO, DATA, HISTORICO, DEBITO, CREDITO) "
                           "VALUES (GEN_ID(VALES, 1), ?, ?, ?, ?, ?)"),
            {funcionario, data, historico, debito == 0 ? QVariant() : QVariant(debito),
             credito == 0 ? QVariant() : QVariant(credito)});
}
