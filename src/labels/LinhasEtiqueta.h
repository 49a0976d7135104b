#pragma once

#include "platform/report/ReportSource.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// The rows of a page of product labels: each row is one printed row of the
// sheet, with up to five labels across it. The rows print in the order they
// are made.

struct ProdutoEtiqueta {
    QString codigo; // as stored
    QString nome;
    double valor = 0;
};

struct Etiqueta {
    QString codigo;
    QString nome;  // at most 25 characters
    QString preco; // the price as the report reads it
};

struct LinhaEtiqueta {
    QString index; // a number text of the row; nothing orders by it
    std::array<Etiqueta, 5> etiquetas;
};

// The barcode labels. `copias` is the item of "Opção de impressão": 0 gives
// one label per product, `porLinha` of them to a row (a row the products run
// out in repeats the last one); item k gives k + 1 rows per product, the
// product in all four positions. `semPreco` leaves the price texts empty.
std::vector<LinhaEtiqueta> linhasEtiquetasBarras(const std::vector<ProdutoEtiqueta>& produtos,
                                                 int copias, int porLinha, bool semPreco);

// The simple labels: one row per product, the product in all five positions,
// the price as text.
std::vector<LinhaEtiqueta> linhasEtiquetasSimples(const std::vector<ProdutoEtiqueta>& produtos);

// One row of the typed page: box `caixa` (from 1), the product in all four
// positions, or an empty row.
LinhaEtiqueta linhaDaPagina(int caixa, const ProdutoEtiqueta* produto);

// What the preview says of the products whose code no barcode can carry (Code
// 39 has no "Ç", "_", "*" …): their labels print without one. One line per
// product, each once; empty when every product gets its barcode.
QString avisoSemCodigoDeBarras(const std::vector<ProdutoEtiqueta>& produtos);

// A label's product as the rows keep it.
Etiqueta etiquetaDe(const ProdutoEtiqueta& produto, const QString& preco);
// A price as plain text, as the simple labels and the typed page keep it ("12", "12,5").
QString precoComoTexto(double valor);

// The rows as the label reports read them: INDEX, then Cod1, nom1, Cus1 … Cod5,
// Nom5, Cus5.
std::shared_ptr<report::MemorySource> fonteDasEtiquetas(const std::vector<LinhaEtiqueta>& linhas);
// The field names of position p (1 to 5).
QString campoCodigo(int p);
QString campoNome(int p);
QString campoPreco(int p);
