#pragma once

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

// The name of the product with this code (the first by ID when a code
// repeats); nothing when no product has it. A database error is shown in the
// error box and counts as no product.
std::optional<QString> nomeDoProduto(const QString& codigo);

// Leaving a product-code field: the code trimmed; when not empty, the name
// shown when a product has it, else "        Produto Nao Localizado          "
// and the field keeps the focus.
void confereCodigoDoProduto(QLineEdit& codigo, QLabel& nome);

// The longest product code (PRODUTOS.CODIGO).
inline constexpr int kTamanhoCodigoProduto = 14;

inline const QString kProdutoNaoLocalizado =
    QStringLiteral("        Produto Nao Localizado          ");
