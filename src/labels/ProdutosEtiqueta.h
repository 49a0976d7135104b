#pragma once

#include "labels/LinhasEtiqueta.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class Connection;
class QLineEdit;

// The products the label windows print, read from PRODUTOS.

// The products whose codes lie in the range (see condicaoFaixaDeCodigos), by code.
std::vector<ProdutoEtiqueta> produtosDaFaixa(Connection& logon, const QString& de,
                                             const QString& ate);
// The product a typed code stands for (codigoProcurado), or none.
std::optional<ProdutoEtiqueta> produtoDoCodigo(Connection& logon, const QString& digitado);
// The range the code boxes open with, spanning every product: the first and
// the last CODIGO in text order ("000012" … "ABC").
std::pair<QString, QString> faixaDeTodosOsProdutos(Connection& logon);

// A code box: leaving it rewrites a whole number the operator typed with six
// digits and trims any other text (aplicaRegraDaCaixa); a code the window put
// there stays as stored.
void regraDaCaixaDeCodigo(QLineEdit* caixa);
void aplicaRegraDaCaixa(QLineEdit* caixa);
