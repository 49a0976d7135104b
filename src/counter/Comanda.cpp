/*
 * Holds the counter's ticket logic apart from its window: the next ticket number and the running
 * total from loaded datasets, the conversion of the typed item fields into an ItemComanda, and its
 * write into MESA. Writes that must not overlap another workstation's run in a transaction that
 * takes a lock first. abreComanda locks the shared GERAID row, and gravaItemNaComanda locks the
 * ticket's CABMESA header through travaCabecalho. converteItem and mensagemCampoRecusado produce
 * the text the operator reads when an item is refused. historicoDoCliente reads SERVICO backwards
 * to list the latest professionals who attended a client.
 */
#include "counter/Comanda.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/UnitOfWork.h"

#include <limits>

namespace {

// Used both as the column name and as the parameter name in the header queries.
const QString kMesa = QStringLiteral("MESA");

} // namespace

int proximaComanda(const Dataset& cabMesa) {
    cabMesa.sync();
    const int coluna = cabMesa.fieldIndex(kMesa);
    qint64 maior = 0;
    // Only rows loaded at this workstation are scanned, and values that are not whole numbers are
    // passed over. Example: MESA values 3, 7 and "x" give 8.
    for (int r = 0; r < cabMesa.loadedRowCount(); ++r) {
        bool ok = false;
        const qint64 n = cabMesa.valueAt(r, coluna).toLongLong(&ok);
        if (ok && n > maior)
            maior = n;
    }
    // A highest number of INT_MAX or above would overflow on + 1, so numbering starts again at 1.
    if (maior >= std::numeric_limits<int>::max())
        return 1;
    return int(maior) + 1;
}

std::optional<int> leNumeroComanda(const QString& texto) {
    const std::optional<qint64> n = leInteiro(texto);
    // Zero and negative numbers are refused, as well as anything leInteiro does not read as an
    // integer.
    if (!n || *n <= 0)
        return std::nullopt;
    return int(*n);
}

double totalDaComanda(const Dataset& mesa) {
    mesa.sync();
    const int quant = mesa.fieldIndex(QStringLiteral("QUANT"));
    const int valor = mesa.fieldIndex(QStringLiteral("VALOR"));
    double total = 0;
    // No rounding is done here: 2 × 5.50 + 1 × 10.00 gives 21.0, and a negative quantity lowers
    // the total.
    for (int r = 0; r < mesa.loadedRowCount(); ++r)
        total += mesa.valueAt(r, quant).toDouble() * mesa.valueAt(r, valor).toDouble();
    return total;
}

ConversaoItem converteItem(const ItemDigitado& digitado) {
    ConversaoItem resposta;
    // Fills in the refusal fields and returns the answer with item still empty.
    const auto recusa = [&](CampoItem campo, const QString& texto, const NumeroDigitado& lido) {
        resposta.campo = campo;
        resposta.texto = texto;
        // A text that is no number keeps the counter's own sentence.
        const bool naoNumero = lido.situacao == SituacaoNumero::NaoNumero ||
                               lido.situacao == SituacaoNumero::Vazio ||
                               lido.situacao == SituacaoNumero::NaoInteiro;
        // A value that is a number but is refused, such as one too large for its column, shows the
        // reason leCampoNumerico gave instead.
        resposta.mensagem = naoNumero ? mensagemCampoRecusado(campo, texto)
                                      : QStringLiteral("Item não gravado: ") + lido.recusa;
        return resposta;
    };
    // The fields are checked in screen order: quantity, then price, then attendant. The first one
    // refused ends the conversion, so later fields are not examined.
    const NumeroDigitado quantidade =
        leCampoNumerico(QStringLiteral("Quant."), digitado.quantidade, kColunaQuantidade);
    if (!quantidade.aceito())
        return recusa(CampoItem::Quantidade, digitado.quantidade, quantidade);
    const NumeroDigitado preco =
        leCampoNumerico(QStringLiteral("Preço"), digitado.preco, kColunaDinheiro.semNegativo());
    if (!preco.aceito())
        return recusa(CampoItem::Preco, digitado.preco, preco);
    const NumeroDigitado atendente =
        leCampoNumerico(QStringLiteral("Atendimento"), digitado.atendente, kColunaInteira);
    if (!atendente.aceito())
        return recusa(CampoItem::Atendente, digitado.atendente, atendente);
    ItemComanda item;
    item.mesa = digitado.mesa;
    // The code is trimmed, but the name is kept as typed and cut only when written.
    item.codigo = digitado.codigo.trimmed();
    item.nome = digitado.nome;
    item.quantidade = quantidade.valor;
    item.preco = preco.valor;
    item.atendente = int(atendente.valor);
    item.retorno = digitado.retorno;
    resposta.item = item;
    return resposta;
}

QString mensagemCampoRecusado(CampoItem campo, const QString& texto) {
    const QString valor = QStringLiteral("\"") + texto + QStringLiteral("\"");
    switch (campo) {
    case CampoItem::Quantidade:
        return QStringLiteral("Item não gravado: a Quant. ") + valor +
               QStringLiteral(" não é um número.");
    case CampoItem::Preco:
        return QStringLiteral("Item não gravado: o Preço ") + valor +
               QStringLiteral(" não é um número.");
    case CampoItem::Atendente:
        return QStringLiteral("Item não gravado: o Atendimento ") + valor +
               QStringLiteral(" não é o código de um atendente.");
    case CampoItem::Nenhum:
        break;
    }
    // CampoItem::Nenhum has no sentence, so it gives an empty text.
    return {};
}

void gravaItem(Table& mesa, const ItemComanda& item) {
    // From insert() on the table is editing, so every path below either posts the row or cancels
    // it before the exception leaves.
    mesa.insert();
    try {
        mesa.fieldByName(kMesa).setInteger(item.mesa);
        mesa.fieldByName(QStringLiteral("CODIGO")).setString(item.codigo);
        // The name on screen may be longer than the column keeps.
        const Field& nome = mesa.fieldByName(QStringLiteral("NOMEP"));
        mesa.fieldByName(QStringLiteral("NOMEP"))
            .setString(nome.size() > 0 ? item.nome.left(nome.size()) : item.nome);
        mesa.fieldByName(QStringLiteral("QUANT")).setFloat(item.quantidade);
        // Only the price is rounded to cents; the quantity is written as converted.
        mesa.fieldByName(QStringLiteral("VALOR")).setFloat(arredondaCentavos(item.preco));
        mesa.fieldByName(QStringLiteral("FUNC")).setInteger(item.atendente);
        // When retorno is false, RETORNO is not set at all and keeps whatever value the new row
        // starts with.
        if (item.retorno)
            mesa.fieldByName(QStringLiteral("RETORNO")).setString(QStringLiteral("S"));
        mesa.post();
    } catch (...) {
        // isEditing guards cancel for a failure that has already taken the table out of edit mode.
        if (mesa.isEditing())
            mesa.cancel();
        throw;
    }
}

// Both ID and MESA must match for the header to count as still open.
bool travaCabecalho(Connection& conexao, qint64 idCabecalho, int mesa) {
    // Taken after a closing that held it, the header is read again as that
    // one left it: gone.
    return lockRow(
               conexao,
               QStringLiteral("SELECT ID FROM CABMESA WHERE ID = :ID AND MESA = :MESA WITH LOCK"),
               {{QStringLiteral("ID"), idCabecalho}, {kMesa, mesa}})
        .has_value();
}

bool gravaItemNaComanda(Connection& conexao, Table& mesa, qint64 idCabecalho,
                        const ItemComanda& item) {
    // The lock comes before the write, inside one transaction. A closing, which deletes the header
    // first, has therefore either finished before, and the item is refused, or waits for this
    // commit.
    return runTransaction(conexao, [&] {
        if (!travaCabecalho(conexao, idCabecalho, item.mesa))
            return false; // nothing written
        gravaItem(mesa, item);
        return true;
    });
}

QString comandaNaoMaisAberta(int mesa) {
    return QStringLiteral("O serviço %1 não está mais aberto: foi fechado ou excluído em outro "
                          "terminal.")
        .arg(mesa);
}

AberturaComanda abreComanda(Connection& conexao, int mesa, qint64 cliente, qint64 atendente) {
    // A workstation that waited for the lock finds, on its next try, the
    // header the other one wrote.
    return runTransaction(conexao, [&] {
        // Every opening locks the one row of GERAID first, so two openings
        // never check and insert side by side. Drawing IDs only reads that
        // row and is not held up.
        TTabela::travaGeraId(conexao);

        // FIRST 1 is enough, since a single header already makes the number taken.
        Query existe(conexao);
        existe.setSql(QStringLiteral("SELECT FIRST 1 ID FROM CABMESA WHERE MESA = :MESA"));
        existe.setParam(kMesa, mesa);
        existe.open();
        if (!existe.isEmpty())
            return AberturaComanda::JaExistia; // nothing written

        // The ID comes from the CABMESA generator, and VENDEDOR takes the attendant passed in.
        Query insere(conexao);
        insere.setSql(QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR) "
                                     "VALUES (GEN_ID(CABMESA, 1), :MESA, :CLIENTE, :VENDEDOR)"));
        insere.setParam(kMesa, mesa);
        insere.setParam(QStringLiteral("CLIENTE"), cliente);
        insere.setParam(QStringLiteral("VENDEDOR"), atendente);
        insere.execute();
        return AberturaComanda::Aberta;
    });
}

QStringList historicoDoCliente(Connection& conexao, qint64 cliente, const Dataset& vendedores) {
    // Ordered by cash number and ID, so walking backwards from the last row goes from the newest
    // sale to older ones.
    Query q(conexao);
    q.setSql(QStringLiteral(
        "SELECT DATA, CODIGO FROM SERVICO WHERE CLIENTE = :CLIENTE ORDER BY CAIXA, ID"));
    q.setParam(QStringLiteral("CLIENTE"), cliente);
    q.open();
    QStringList linhas;
    // The four-line limit counts only lines written; skipped rows do not use it up. Example:
    // newest rows with codes 0, 12, 12, 4, 8, where 0 names no professional, give four lines for
    // 12, 12, 4 and 8.
    for (q.last(); !q.bof() && linhas.size() < 4; q.prior()) {
        const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO")).value();
        // A null code is not looked up. Both a null code and a code with no name in vendedores
        // leave nome null, and the row is skipped.
        const QVariant nome = codigo.isNull() ? QVariant()
                                              : vendedores.lookup(QStringLiteral("CODIGO"), codigo,
                                                                  QStringLiteral("NOME"));
        if (!nome.isNull())
            linhas << formataData(q.fieldByName(QStringLiteral("DATA")).asDate()) +
                          QStringLiteral(" ") + nome.toString();
        // Row 1 is the oldest; once it is handled there is nothing older to visit, so the walk
        // stops there.
        if (q.recNo() == 1)
            break;
    }
    return linhas;
}
