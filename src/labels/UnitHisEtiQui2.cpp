/*
 * Lays out the label page through the shared builder and keeps the row band it returns.
 */
#include "labels/UnitHisEtiQui2.h"

#include "labels/PaginaEtiquetas.h"

TFormHisEtiQui2::TFormHisEtiQui2(std::shared_ptr<const report::ReportSource> linhas) {
    QRBand1 = &montaPaginaDeEtiquetas(QuickRep1, std::move(linhas));
}
