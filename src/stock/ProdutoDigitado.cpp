/*
 * Looks up a product's name by code on the main connection, and uses that lookup to check a code
 * field when the operator leaves it.
 */
#include "stock/ProdutoDigitado.h"

#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/ui/ErrorBox.h"

#include <QLabel>
#include <QLineEdit>

std::optional<QString> nomeDoProduto(const QString& codigo) {
    std::optional<QString> nome;
    // A database error is shown by withErrorBox and leaves nome empty, the same result as an
    // unknown code.
    withErrorBox([&] {
        Query q(LOGON->Logon);
        // A code longer than the column simply finds nothing.
        q.setSql(QStringLiteral("SELECT FIRST 1 NOME FROM PRODUTOS WHERE CODIGO = "
                                "CAST(:CODIGO AS VARCHAR(255)) ORDER BY ID"));
        q.setParam(QStringLiteral("CODIGO"), codigo);
        q.open();
        if (!q.isEmpty())
            nome = q.fieldByName(QStringLiteral("NOME")).asString();
    });
    return nome;
}

void confereCodigoDoProduto(QLineEdit& codigo, QLabel& nome) {
    const QString texto = codigo.text().trimmed();
    // The trimmed text is written back, so the field shows exactly what was searched.
    codigo.setText(texto);
    if (texto.isEmpty())
        return;
    if (const std::optional<QString> achado = nomeDoProduto(texto)) {
        nome.setText(*achado);
    } else {
        avisa(kProdutoNaoLocalizado);
        // Focus returns to the code so the operator can correct it.
        codigo.setFocus();
    }
}
