/*
 * Lays out the label page through the shared builder and keeps its row band for sizing.
 */
#include "labels/UnitHisEtiQui.h"

#include "labels/PaginaEtiquetas.h"

TFormHisEtiQui::TFormHisEtiQui(std::shared_ptr<const report::ReportSource> linhas) {
    QRBand1 = &montaPaginaDeEtiquetas(QuickRep1, std::move(linhas));
}
