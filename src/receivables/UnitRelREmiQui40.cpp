/*
 * Sets the roll-printer statement measures: 3 mm margins, a 96 mm strip (about 363 report pixels
 * at 96 per inch), 6.5 pt type and tightly packed columns, then builds it through monta.
 */
#include "receivables/UnitRelREmiQui40.h"

#include <algorithm>
#include <iterator>

TFormRelREmiQui40::TFormRelREmiQui40(std::shared_ptr<const report::ReportSource> linhas) {
    Medidas m;
    m.titulo = QStringLiteral("Relatório de C/C - Cliente");
    m.ultimaColuna = QStringLiteral("S Devedor");
    m.margemLateralMm = 3;
    m.largura = 96 / 25.4 * 96; // 96 mm in report pixels
    m.letra = 6.5;
    const double colunas[6] = {0, 40, 160, 200, 252, 304};
    std::copy(std::begin(colunas), std::end(colunas), m.colunas);
    monta(std::move(linhas), m);
}
