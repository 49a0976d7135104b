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
// The range the code boxes open with, spanning every product: the smallest and
// the largest whole-number code, or the first and the last code when none is a
// number.
std::pair<QString, QString> faixaDeTodosOsProdutos(Connection& logon);

// A code box: leaving it rewrites a whole number with six digits and trims any
// other text.
void regraDaCaixaDeCodigo(QLineEdit* caixa);
